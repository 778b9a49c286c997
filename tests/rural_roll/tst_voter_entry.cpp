// The roll entry window, driven through its menu item and controls: the place cascade, the
// proposed serial number, the Enter chain, the save with its checks, the locked place and Reset,
// the list highest serial first, and the buttons that open the upkeep and search windows.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "rural_roll/voter_entry.h"
#include "shell/backdrop.h"
#include "tests/common/guitestbase.h"

#include <QApplication>
#include <QHeaderView>
#include <QMdiArea>

using rural_roll::Voter_Entry;

namespace {

// The first two parts match the Dist number 5 and the Tah number 3 that seed() inserts. The code
// has to equal the ele_loc and Voter_list keys exactly, zero padding included.
const QString kPlace = QStringLiteral("05@03@001");
// Stored in ele_loc but without voters, so the proposed serial for it is 1 and not 58.
const QString kEmptyPlace = QStringLiteral("05@03@002");

} // namespace

// Each test starts from the rows of seed(), calls open() or triggers a menu item, and then works
// the real controls. Tests that need a place go through choose(), which ends in the serial box. Qt
// Test runs every test and data row on the same object, so w and focusEvents outlive a test:
// cleanup() resets the first, and the test that uses the second clears it.
class TestVoterEntry : public GuiTestBase
{
    Q_OBJECT

    Voter_Entry *w = nullptr;

    // Place 05@03@001 has voters 1 to 57; 05@03@002 none; 05@04@001 lies in another block.
    void seed()
    {
        // District 5 gets two blocks below and district 12 one, so a change of district shows up
        // in the length of the block list.
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk'), (12, 'eFkqjk')"));
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (3, 5, 'cjkSyh'), (4, 5, 'cksn'), "
                                   "(1, 12, 'Nkrk')"));
        // The name jkeiqj is used in blocks 3 and 4. A list filtered by name alone would mix the
        // two, which the cascade test would notice.
        db::execute(QStringLiteral("INSERT INTO Grampan VALUES (5, 3, 1, 'jkeiqj', 'N'), "
                                   "(5, 3, 2, 'uxj', 'Y'), (5, 4, 1, 'jkeiqj', 'N')"));
        db::execute(
            QStringLiteral("INSERT INTO ele_loc VALUES "
                           "('05@03@001', 'vkxjk', 'cjkSyh', 'jkeiqj', 'xk1', 'dsUnz1', 'LFky1'), "
                           "('05@03@002', 'vkxjk', 'cjkSyh', 'jkeiqj', 'xk1', 'dsUnz1', 'LFky2'), "
                           "('05@04@001', 'vkxjk', 'cksn', 'jkeiqj', 'xk1', 'dsUnz1', 'LFky1')"));
        db::Transaction t;
        // The serials are dense from 1 to 57. The tests build on that: 58 is the next number, 12
        // is taken and 60 would leave a gap.
        for (int i = 1; i <= 57; ++i)
            db::execute(QStringLiteral("INSERT INTO Voter_list VALUES (?, ?, '1', 'h', ?, 'f', "
                                       "'iq0', 40, NULL)"),
                        {kPlace, i, QStringLiteral("v%1").arg(i)});
        t.commit();
    }

    void open()
    {
        // The window is looked up by name after the menu item has run, and the static_cast relies
        // on that name belonging to a Voter_Entry. The window is activated last, because Qt
        // reports a focus widget only while one of the application's windows is active.
        triggerAction(QStringLiteral("mvot"));
        w = static_cast<Voter_Entry *>(window(QStringLiteral("Voter_Entry")));
        QVERIFY(w);
        activate();
    }

    // Picks the place and leaves the code list with Enter (the serial box gets the focus).
    void choose(const QString &code)
    {
        // The picks run from the top down, since each list is filled from the choice above it.
        focusAndPick(w->Combo1, QStringLiteral("vkxjk"));
        focusAndPick(w->Combo2, QStringLiteral("cjkSyh"));
        focusAndPick(w->Combo3, QStringLiteral("jkeiqj"));
        focusAndPick(w->Combo5, code);
        QTest::keyClick(w->Combo5, Qt::Key_Return);
        // A text box holds its focus in an inner editor, so focus checks and key clicks go to
        // editor(), while the combo boxes and buttons are addressed directly.
        QCOMPARE(QApplication::focusWidget(), w->Text2->editor());
    }

    void type(forms::TextBox *box, const QString &text)
    {
        // The focus comes before the emptying because the serial box writes its proposal when it
        // gets the focus. In the other order, typing 12 would add to a freshly proposed 58. The
        // keys are then sent singly, so the box's key filter sees them: 4a5 ends as 45.
        box->setFocus();
        box->setText(QString());
        QTest::keyClicks(box->editor(), text);
    }
    // The focus events that the window's controls raise from now on, logged in focusEvents.
    template <typename... Control> void logFocusEvents()
    {
        const auto watch = [this](auto *c) {
            using C = std::remove_pointer_t<decltype(c)>;
            // C is the control's own class, so the same lambda connects the signals of different
            // control types. With w as the context object, the connections end with the window.
            connect(c, &C::GotFocus, w, [this, c] { focusEvents << "got " + c->objectName(); });
            connect(c, &C::LostFocus, w, [this, c] { focusEvents << "lost " + c->objectName(); });
        };
        (
            [&] {
                // The fold runs this loop once for each type in the pack. It finds the controls
                // that exist at the time of the call, so one created later is not logged.
                for (Control *c : w->findChildren<Control *>())
                    watch(c);
            }(),
            ...);
    }
    // Entries read "got" or "lost" plus the object name, in the order the signals arrive.
    QStringList focusEvents;

    // Leaves the focus in the age box with a valid 33, so the next focus change runs the age rule
    // and passes. The serial and the sex box are not touched.
    void fillVoter(const QString &name)
    {
        type(w->Text3, QStringLiteral("7"));
        type(w->Text4, QStringLiteral("12"));
        type(w->Text5, name);
        type(w->Text6, QStringLiteral("firk"));
        type(w->Text8, QStringLiteral("33"));
    }

private slots:
    void initTestCase()
    {
        // This slot, init() and cleanup() take the place of the base class's slots of the same
        // name, so each has to call the base version itself.
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init()
    {
        // The base setup runs before the rows go in. The tests count exactly 57 voters at the
        // start, so rows must not carry over from one test to the next.
        GuiTestBase::init();
        seed();
    }
    void cleanup()
    {
        // Dropped so that no later test can reach a window of this one.
        w = nullptr;
        GuiTestBase::cleanup();
    }

    // Another window and back, twice, with an age half typed, whichever way the user switches:
    // the age rule waits for the user to leave the age box, the focus comes back to it, and no
    // control sees a focus event.
    void switchToAnotherWindowAndBackKeepsTheTypedAge_data()
    {
        // Selects the way back to the entry window. The row "restored" takes the same path as
        // "menu" and differs only in the window state set before the typing.
        QTest::addColumn<QString>("how");
        QTest::newRow("menu items") << "menu";
        QTest::newRow("menu items by mouse") << "mouse";
        QTest::newRow("next and previous window") << "next";
        QTest::newRow("closing the other window") << "close";
        QTest::newRow("menu items, window restored") << "restored";
        QTest::newRow("another program between") << "away";
    }
    void switchToAnotherWindowAndBackKeepsTheTypedAge()
    {
        QFETCH(QString, how);
        open();
        choose(kPlace);
        if (how == QLatin1String("restored"))
            w->subWindow()->showNormal();
        // 17 is an age the rule refuses, so if a switch counted as leaving the box, a message
        // would appear and the text would be emptied.
        type(w->Text8, QStringLiteral("17"));
        // Logging starts after the place is chosen and the age typed, since those steps move the
        // focus themselves. The clear removes entries of an earlier data row.
        focusEvents.clear();
        logFocusEvents<forms::TextBox, forms::ComboBox, forms::CommandButton>();
        for (int round = 0; round < 2; ++round) {
            if (how == QLatin1String("mouse"))
                clickMenuItem(QStringLiteral("mfd"), QStringLiteral("mser1"));
            else
                triggerAction(QStringLiteral("mser1"));
            // Fetched anew in each round, because the "close" row unloads this window at the end
            // of a round.
            forms::Form *search = window(QStringLiteral("search1"));
            // Activation and focus changes arrive through the event loop, hence the waiting form
            // of the check.
            QTRY_VERIFY(search->isAncestorOf(QApplication::focusWidget()));
            if (how == QLatin1String("next")) {
                // With two windows open, previous leads to the entry window and next back to the
                // search window. The last call returns to the entry window, where the check after
                // the branches expects the focus.
                main()->mdiArea()->activatePreviousSubWindow();
                QTRY_VERIFY(w->isAncestorOf(QApplication::focusWidget()));
                main()->mdiArea()->activateNextSubWindow();
                QTRY_VERIFY(search->isAncestorOf(QApplication::focusWidget()));
                main()->mdiArea()->activatePreviousSubWindow();
            } else if (how == QLatin1String("close")) {
                search->unload();
                triggerAction(QStringLiteral("mvot"));
            } else if (how == QLatin1String("away")) {
                {
                    // The block keeps the foreign window alive while the menu item is triggered,
                    // then destroys it, and only then is the main window activated again.
                    QWidget other;
                    other.show();
                    other.activateWindow();
                    QVERIFY(QTest::qWaitForWindowActive(&other));
                    triggerAction(QStringLiteral("mvot"));
                }
                activate();
            } else if (how == QLatin1String("mouse")) {
                clickMenuItem(QStringLiteral("mvotermenu"), QStringLiteral("mvot"));
            } else {
                triggerAction(QStringLiteral("mvot"));
            }
            QTRY_COMPARE(QApplication::focusWidget(), w->Text8->editor());
        }
        QCOMPARE(forms::shownTexts(), QStringList());
        QCOMPARE(focusEvents, QStringList());
        QCOMPARE(w->Text8->text(), QStringLiteral("17"));
        // Tab really leaves the box, so the rule that stayed silent through both rounds now
        // speaks, exactly once.
        QTest::keyClick(w->Text8->editor(), Qt::Key_Tab);
        QCOMPARE(forms::shownTexts(),
                 QStringList{" Age must be greater then 18 or less then 105 "});
    }

    // An age refused on Enter: the message box takes the focus and gives it back, and the focus
    // stays in the emptied age box, not on the save button that Enter went for.
    void refusedAgeKeepsTheFocusInTheAgeBox_data()
    {
        QTest::addColumn<QString>("typed");
        // 17 and 105 are the nearest refused ages on either side; 18 and 104 pass.
        QTest::newRow("17") << "17";
        QTest::newRow("105") << "105";
    }
    void refusedAgeKeepsTheFocusInTheAgeBox()
    {
        QFETCH(QString, typed);
        open();
        choose(kPlace);
        type(w->Text8, typed);
        {
            // While this object lives, messages are read from boxes.texts(). They do not enter
            // forms::shownTexts(), which is why that list is still empty at the end.
            RealMessageBoxes boxes;
            QTest::keyClick(w->Text8->editor(), Qt::Key_Return);
            QTRY_COMPARE(boxes.texts(),
                         QStringList{" Age must be greater then 18 or less then 105 "});
        }
        QTRY_COMPARE(QApplication::focusWidget(), w->Text8->editor());
        QCOMPARE(w->Text8->text(), QString());
        // Typed without setting the focus again, to show that the box is usable as the refusal
        // left it. With 33 the same Enter key reaches the save button.
        QTest::keyClicks(w->Text8->editor(), QStringLiteral("33"));
        QTest::keyClick(w->Text8->editor(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->Command6);
        QCOMPARE(forms::shownTexts(), QStringList());
    }

    void opensReadyForThePlace()
    {
        open();
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Entry Form"));
        QCOMPARE(w->Combo1->listCount(), 2);
        QCOMPARE(w->Combo4->text(), QStringLiteral("iq0"));
        QCOMPARE(w->Combo4->list(1), QStringLiteral("L=h"));
        // The box opens with an age the rule accepts, so passing through it untouched raises no
        // message. Three characters are enough for the highest accepted age, 104.
        QCOMPARE(w->Text8->text(), QStringLiteral("18"));
        QCOMPARE(w->Text8->maxLength(), 3);
        QCOMPARE(w->ls1->columnCount(), 8);
        QCOMPARE(w->ls1->rowCount(), 0);
    }

    void cascadeEmptiesOnlyTheListBelow()
    {
        open();
        focusAndPick(w->Combo1, QStringLiteral("vkxjk"));
        QCOMPARE(w->Combo2->listCount(), 2);
        focusAndPick(w->Combo2, QStringLiteral("cjkSyh"));
        QCOMPARE(w->Combo3->listCount(), 2); // the urban body of the block too
        focusAndPick(w->Combo3, QStringLiteral("jkeiqj"));
        QCOMPARE(w->Combo5->listCount(), 2); // not the places of the same name in another block
        QCOMPARE(w->Combo5->list(0), kPlace);
        // Only the block list is refilled, from two entries to the one block of district 12. The
        // two lists further down keep their old entries, but the block is now unchosen, and Save
        // stops on that.
        focusAndPick(w->Combo1, QStringLiteral("eFkqjk"));
        QCOMPARE(w->Combo2->listCount(), 1);
        QCOMPARE(w->Combo3->listCount(), 2);
        QCOMPARE(w->Combo5->listCount(), 2);
        // A save before a block is chosen stops there.
        fillVoter(QStringLiteral("jke"));
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(), QStringLiteral("Vikaskhand Can't be blank"));
    }

    void proposesTheNextSerialNumber()
    {
        open();
        choose(kEmptyPlace);
        QCOMPARE(w->Text2->text(), QStringLiteral("1"));
        w->Combo5->setFocus();
        focusAndPick(w->Combo5, kPlace);
        // The proposal is worked out when the box gets the focus: the highest serial is 57, so it
        // shows 58. No Enter key is needed for it.
        w->Text2->setFocus();
        QCOMPARE(w->Text2->text(), QStringLiteral("58"));
        // A number typed over the proposal is replaced when the box gets the focus again.
        type(w->Text2, QStringLiteral("12"));
        w->Text3->setFocus();
        w->Text2->setFocus();
        QCOMPARE(w->Text2->text(), QStringLiteral("58"));
    }

    void saveAppendsAndMovesOnToTheNextVoter()
    {
        open();
        choose(kPlace);
        // The apostrophe is there on purpose: it is stored and listed as the closing quotation
        // mark U+201D.
        fillVoter(QStringLiteral("jke'k"));
        w->Combo4->setListIndex(1);
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(), QStringLiteral("RECORD SAVED"));
        // The columns are joined into one text: 7, 12, the name, firk, L=h, 33 and the mark.
        // Without coalesce the NULL mark would turn the whole joined text into NULL.
        QCOMPARE(column(QStringLiteral("SELECT vno || add_hno || nm || fh_nm || sex || age || "
                                       "coalesce(del, 'null') FROM Voter_list "
                                       "WHERE cd = ? AND sno = 58"),
                        {kPlace}),
                 QStringList{QStringLiteral("712jke\u201DkfirkL=h33null")});
        QCOMPARE(w->ls1->rowCount(), 58);
        // The list runs from the highest serial down, so the new voter 58 is in row 0.
        QCOMPARE(w->ls1->rowCells(0).mid(0, 5),
                 (QStringList{kPlace, "58", "7", "12", "jke\u201Dk"}));
        QCOMPARE(w->Text2->text(), QStringLiteral("59"));
        QCOMPARE(QApplication::focusWidget(), w->Text5->editor());
        // Name, parent and age are emptied for the next voter, while ward, address and sex stay,
        // as the checks below show.
        QVERIFY(w->Text5->text().isEmpty() && w->Text6->text().isEmpty() &&
                w->Text8->text().isEmpty());
        QCOMPARE(w->Text3->text(), QStringLiteral("7"));
        QCOMPARE(w->Text4->text(), QStringLiteral("12"));
        QCOMPARE(w->Combo4->text(), QStringLiteral("L=h"));
        // After the first save the place boxes are locked, so the following voters go to the same
        // place until Reset.
        for (QWidget *c : {w->Combo1, w->Combo2, w->Combo3, w->Combo5})
            QVERIFY(!c->isEnabled());
        // Reset unlocks the place and empties nothing.
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        for (QWidget *c : {w->Combo1, w->Combo2, w->Combo3, w->Combo5})
            QVERIFY(c->isEnabled());
        QCOMPARE(w->Combo5->text(), kPlace);
        QCOMPARE(w->ls1->rowCount(), 58);
    }

    // Each refusal of Save, answered with its OK button: the focus lands in the box the message
    // names, whenever the window manager gives the window back its focus. An age box left empty
    // is said once, not again by the click that left it.
    void saveChecksTheBoxesInOrder_data()
    {
        QTest::addColumn<int>("blank"); // the first of ward, address, name, parent, age left empty
        QTest::addColumn<bool>("placeChosen");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // With 5 all five boxes are filled, so the missing block is the only thing left to refuse.
        QTest::newRow("block") << 5 << false << "Vikaskhand Can't be blank"
                               << "Combo2";
        QTest::newRow("ward") << 0 << true << "Ward no Can't be blank"
                              << "Text3";
        QTest::newRow("address") << 1 << true << "Address Can't be blank"
                                 << "Text4";
        QTest::newRow("name") << 2 << true << "Voter Name Can't be blank"
                              << "Text5";
        QTest::newRow("father") << 3 << true << "Mother/Father Name Can't be blank"
                                << "Text6";
        QTest::newRow("age box left empty")
            << 4 << true << " Age must be greater then 18 or less then 105 "
            << "Text8";
    }
    void saveChecksTheBoxesInOrder()
    {
        QFETCH(int, blank);
        QFETCH(bool, placeChosen);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        open();
        if (placeChosen)
            choose(kPlace);
        else
            focusAndPick(w->Combo1, QStringLiteral("vkxjk"));
        // The order of this list gives the column "blank" its meaning and must follow the order in
        // which Save checks the boxes.
        const QList<forms::TextBox *> boxes{w->Text3, w->Text4, w->Text5, w->Text6, w->Text8};
        // Boxes before the index get 40, the others a single blank. For 2, ward and address are
        // filled while name, parent and age are not, and the message must name the first of these,
        // the name. The blank also shows that a box holding only spaces counts as empty.
        for (int i = 0; i < boxes.size(); ++i)
            boxes[i]->setText(i < blank ? QStringLiteral("40") : QStringLiteral(" "));
        // Typing puts the focus in the age box, so the click on Save also leaves it. Both the rule
        // on leaving and the check in Save could complain here, and exactly one message is
        // expected.
        if (blank == 4)
            type(w->Text8, QString());
        QCOMPARE(clickAnsweringMessages(w->Command6), QStringList{message});
        QTRY_COMPARE(focusedControl(), focus);
        QCOMPARE(column(QStringLiteral("SELECT count(*) FROM Voter_list")), QStringList{"57"});
    }

    void saveRefusesASerialThatBreaksTheNumbering_data()
    {
        QTest::addColumn<QString>("sno");
        // Only 58 continues the numbering 1 to 57. Saving 60 would leave 58 and 59 without voters.
        QTest::newRow("taken") << "12";
        QTest::newRow("a gap") << "60";
        QTest::newRow("emptied") << "";
        QTest::newRow("fraction") << "58.5";
    }
    void saveRefusesASerialThatBreaksTheNumbering()
    {
        QFETCH(QString, sno);
        open();
        choose(kPlace);
        fillVoter(QStringLiteral("jke"));
        // Set directly and after the other boxes are filled, because giving this box the focus
        // would bring the proposal 58 back.
        w->Text2->setText(sno);
        forms::clearShownMessages();
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QCOMPARE(forms::shownTexts(),
                 QStringList{"Serial No. must be 58, the next serial number of this place"});
        QCOMPARE(column(QStringLiteral("SELECT count(*) FROM Voter_list")), QStringList{"57"});
        // The refusal puts the right number in the box, so a second Save could go through. The
        // place stays unlocked, since nothing was stored.
        QCOMPARE(w->Text2->text(), QStringLiteral("58"));
        QCOMPARE(w->Text5->text(), QStringLiteral("jke")); // nothing typed is lost
        QVERIFY(w->Combo1->isEnabled());
    }

    void saveRefusesAnAgeTheRuleRefuses()
    {
        open();
        choose(kPlace);
        fillVoter(QStringLiteral("jke"));
        // fillVoter() left the focus here, so moving to the name box runs the rule on the empty
        // age. That message is cleared, and the one checked below comes from Save itself.
        w->Text8->setText(QString());
        w->Text5->setFocus();
        forms::clearShownMessages();
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(),
                 QStringLiteral(" Age must be greater then 18 or less then 105 "));
        QCOMPARE(QApplication::focusWidget(), w->Text8->editor());
        QCOMPARE(column(QStringLiteral("SELECT count(*) FROM Voter_list")), QStringList{"57"});
    }

    void ageBoxFilterAndRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept"); // "" refused
        QTest::newRow("17") << "17"
                            << "";
        QTest::newRow("18") << "18"
                            << "18";
        QTest::newRow("104") << "104"
                             << "104";
        QTest::newRow("105") << "105"
                             << "";
        QTest::newRow("letters dropped") << "4a5"
                                         << "45";
    }
    void ageBoxFilterAndRule()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        open();
        type(w->Text8, typed);
        forms::clearShownMessages();
        // Leaving the box is what runs the rule; no place has to be chosen for it.
        w->Text6->setFocus();
        QCOMPARE(w->Text8->text(), kept);
        // A message must appear exactly when the text was refused, so an empty "kept" stands for
        // both the emptied box and the message.
        QCOMPARE(forms::shownTexts().isEmpty(), !kept.isEmpty());
    }

    void enterChainEndsOnSave()
    {
        open();
        // The expected order of the Enter key. The age box opens with 18, so Enter passes the rule
        // there and reaches the save button.
        const QList<QWidget *> chain{w->Combo1,          w->Combo2,          w->Combo3,
                                     w->Combo5,          w->Text2->editor(), w->Text3->editor(),
                                     w->Text4->editor(), w->Text5->editor(), w->Text6->editor(),
                                     w->Combo4,          w->Text8->editor(), w->Command6};
        // Stops one short of the end, as each step looks at the control after it. The focus is set
        // afresh each time, so a step does not depend on the one before.
        for (int i = 0; i + 1 < chain.size(); ++i) {
            chain[i]->setFocus();
            QTest::keyClick(chain[i], Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), chain[i + 1]);
        }
    }

    void buttonsOpenTheUpkeepAndSearchWindowsBeside()
    {
        open();
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(window(QStringLiteral("Entry_Mod")));
        QTest::mouseClick(w->Command10, Qt::LeftButton);
        QVERIFY(window(QStringLiteral("search1")));
        QVERIFY(window(QStringLiteral("Voter_Entry")));
        QVERIFY(!shell::first_visible());
        // Done last because it closes the entry window; w must not be used after this click.
        QTest::mouseClick(w->Command9, Qt::LeftButton);
        QVERIFY(!window(QStringLiteral("Voter_Entry")));
    }

    // Every header of the voters' lists of the entry, upkeep and revision windows is shown whole
    // (the list scrolls sideways instead of cutting a header off).
    void listHeadersShowWhole_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("entry") << "mvot"
                               << "Voter_Entry";
        QTest::newRow("upkeep") << "mnuVoter"
                                << "Entry_Mod";
        QTest::newRow("revision") << "mpar"
                                  << "Entry_Mod1";
    }
    void listHeadersShowWhole()
    {
        QFETCH(QString, item);
        // This local name hides the member function window(), so the list is fetched through
        // control(), which takes the window's name.
        QFETCH(QString, window);
        triggerAction(item);
        auto *list = control<forms::ListView>(window, QStringLiteral("ls1"));
        QVERIFY(list);
        QHeaderView *header = list->header();
        // The size hint is the width a header needs to show its text in full. A failure reports
        // the column number, counted from 0.
        for (int c = 0; c < list->columnCount(); ++c)
            QVERIFY2(header->sectionSize(c) >= header->sectionSizeHint(c),
                     qPrintable(QString::number(c)));
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestVoterEntry)
#include "tst_voter_entry.moc"
