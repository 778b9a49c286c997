// The urban roll entry window, driven through its menu item and controls: the urban location
// cascade, the proposed serial number, the Enter chain, the save with its checks, the locked
// place and Reset, the list highest serial first, and the buttons that open the upkeep and
// printed-roll windows.
#include "app/registerall.h"
#include "shell/backdrop.h"
#include "tests/common/guitestbase.h"
#include "tests/urban_roll/urbanfixture.h"
#include "urban_roll/voter_entry_nigam.h"

#include <QApplication>
#include <QMdiArea>

using urban_roll::Voter_Entry_nigam;
using namespace urbanfixture;

class TestVoterEntryNigam : public GuiTestBase
{
    Q_OBJECT

    Voter_Entry_nigam *w = nullptr;

    void open()
    {
        triggerAction(QStringLiteral("mnagvot"));
        w = static_cast<Voter_Entry_nigam *>(window(QStringLiteral("Voter_Entry_nigam")));
        QVERIFY(w);
        activate();
    }

    // Picks the first `steps` boxes of the cascade down to the code, and leaves the code box
    // with Enter (the serial box gets the focus) when the code is picked.
    void choose(const QString &code, int steps = 6)
    {
        const QList<forms::ComboBox *> boxes{w->Combo1, w->Combo2, w->Combo3,
                                             w->Combo6, w->Combo7, w->Combo5};
        const QStringList items{"vkxjk", "lnj", "uxj1", "1", "3", code};
        for (int i = 0; i < steps; ++i)
            focusAndPick(boxes[i], items[i]);
        if (steps == 6) {
            QTest::keyClick(w->Combo5, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w->Text2->editor());
        }
    }

    void type(forms::TextBox *box, const QString &text)
    {
        box->setFocus();
        box->setText(QString());
        QTest::keyClicks(box->editor(), text);
    }
    void fillVoter(const QString &name, const QString &age = QStringLiteral("33"))
    {
        type(w->Text6, QStringLiteral("12'a"));
        type(w->Text5, name);
        type(w->Text1, QStringLiteral("firk"));
        type(w->Text8, age);
    }
    void save()
    {
        forms::clearShownMessages();
        QTest::mouseClick(w->Command6, Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init()
    {
        GuiTestBase::init();
        seedPlaces();
        seedVoters(kPlace, 37);
    }
    void cleanup()
    {
        w = nullptr;
        GuiTestBase::cleanup();
    }

    void opensFromTheMenu()
    {
        open();
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Entry Form"));
        QCOMPARE(w->Label8->caption(), w->Label10->caption());
        // The serial box is labelled with the whole word, not a vowel sign alone.
        QStringList captions;
        for (const forms::Label *l : w->findChildren<forms::Label *>())
            captions << l->caption();
        QVERIFY(captions.contains(QStringLiteral("vuqØekad")));
        QVERIFY(!captions.contains(QStringLiteral("qØekad")));
        QCOMPARE(w->Combo1->listCount(), 2); // every district, also one without urban places
        QCOMPARE(w->Combo4->listCount(), 2);
        QCOMPARE(w->Combo4->text(), QStringLiteral("iq0"));
        QCOMPARE(w->Combo4->list(1), QStringLiteral("L=h"));
        QCOMPARE(w->ls1->columnCount(), 8);
        QCOMPARE(w->ls1->rowCount(), 0);
        QCOMPARE(w->Text8->maxLength(), 3);
        QCOMPARE(w->Text6->maxLength(), 15);
    }

    void cascadeRefillsOnlyTheNextBox()
    {
        open();
        focusAndPick(w->Combo1, QStringLiteral("vkxjk"));
        QCOMPARE(w->Combo2->listCount(), 2);
        focusAndPick(w->Combo2, QStringLiteral("lnj"));
        QCOMPARE(w->Combo3->listCount(), 2);
        focusAndPick(w->Combo3, QStringLiteral("uxj1"));
        QCOMPARE(w->Combo6->listCount(), 2);
        focusAndPick(w->Combo6, QStringLiteral("1"));
        QCOMPARE(w->Combo7->listCount(), 1);
        focusAndPick(w->Combo7, QStringLiteral("3"));
        // Two places that share every choice both appear.
        QCOMPARE(w->Combo5->listCount(), 2);
        QCOMPARE(w->Combo5->list(1), kTwin);
        focusAndPick(w->Combo1, QStringLiteral("eFkqjk"));
        QCOMPARE(w->Combo2->listCount(), 0);
        QVERIFY(w->Combo2->text().isEmpty());
        QCOMPARE(w->Combo3->listCount(), 2); // the later boxes keep their lists
        QCOMPARE(w->Combo5->listCount(), 2);
        QCOMPARE(w->ls1->rowCount(), 0);
    }

    void proposesTheNextSerialNumber()
    {
        open();
        choose(kPlace);
        QCOMPARE(w->Text2->text(), QStringLiteral("38"));
        focusAndPick(w->Combo5, kTwin);
        w->Text6->setFocus(); // leaving the code box
        QCOMPARE(w->Text2->text(), QStringLiteral("1"));
        type(w->Text2, QStringLiteral("12"));
        w->Text6->setFocus();
        w->Text2->setFocus();
        QCOMPARE(w->Text2->text(), QStringLiteral("1"));
    }

    void saveAppendsAndLocksThePlace()
    {
        open();
        choose(kPlace);
        fillVoter(QStringLiteral("jke'k"));
        w->Combo4->setListIndex(1);
        w->Command6->setFocus();
        save();
        QCOMPARE(forms::shownTexts(), QStringList{"RECORD SAVED"});
        // The ward is the place's; the name's apostrophe became the closing quote, the
        // address keeps its own.
        QCOMPARE(column(QStringLiteral("SELECT vno || '|' || hno || '|' || nm || '|' || fhnm || "
                                       "'|' || sex || '|' || age FROM Voter_list_nigam "
                                       "WHERE cd = ? AND sno = 38"),
                        {kPlace}),
                 QStringList{QStringLiteral("3|12'a|jke\u201Dk|firk|L=h|33")});
        QCOMPARE(w->Text2->text(), QStringLiteral("39"));
        QVERIFY(!w->Text2->isEnabled());
        QCOMPARE(w->Text6->text(), QStringLiteral("12'a"));
        QCOMPARE(w->Combo4->text(), QStringLiteral("L=h"));
        QVERIFY(w->Text5->text().isEmpty() && w->Text1->text().isEmpty() &&
                w->Text8->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w->Text5->editor());
        QCOMPARE(w->ls1->rowCount(), 38);
        QCOMPARE(w->ls1->rowCells(0).mid(0, 5),
                 (QStringList{kPlace, "38", "3", "12'a", QStringLiteral("jke\u201Dk")}));
        for (QWidget *c : {w->Combo1, w->Combo2, w->Combo3, w->Combo6, w->Combo7, w->Combo5})
            QVERIFY(!c->isEnabled());

        // The next voter takes the next serial.
        fillVoter(QStringLiteral("ek"));
        save();
        QCOMPARE(stored().mid(36), (QStringList{"37:v37", "38:jke\u201Dk", "39:ek"}));

        // Reset unlocks the place boxes but not the serial box; another place's voters get its
        // proposed serial.
        QTest::mouseClick(w->Command10, Qt::LeftButton);
        for (QWidget *c : {w->Combo1, w->Combo2, w->Combo3, w->Combo6, w->Combo7, w->Combo5})
            QVERIFY(c->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w->Combo1);
        QVERIFY(!w->Text2->isEnabled());
        focusAndPick(w->Combo5, kTwin);
        fillVoter(QStringLiteral("igyk"));
        QCOMPARE(w->Text2->text(), QStringLiteral("1"));
        save();
        QCOMPARE(forms::shownTexts(), QStringList{"RECORD SAVED"});
        QCOMPARE(stored(kTwin), QStringList{"1:igyk"});
        QCOMPARE(w->ls1->rowCount(), 1);
    }

    // Each refusal of Save, answered with its OK button: the focus lands in the box the message
    // names, whenever the window manager gives the window back its focus.
    void saveChecksTheBoxesInOrder_data()
    {
        QTest::addColumn<int>("steps");         // cascade boxes picked
        QTest::addColumn<QStringList>("voter"); // address, name, parent, age
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QStringList full{"h", "jke", "firk", "40"};
        QTest::newRow("district") << 0 << full << "Zila Can't be blank"
                                  << "Combo1";
        QTest::newRow("tahsil") << 1 << full << "Tashil Can't be blank"
                                << "Combo2";
        QTest::newRow("body") << 2 << full << "nagar Nigam Can't be blank"
                              << "Combo3";
        QTest::newRow("ward not picked") << 4 << full << "Code No Can't be blank"
                                         << "Combo5";
        QTest::newRow("age before the address")
            << 6 << QStringList{"", "", "", "17"} << "Age must be greater then 18 or less then 105 "
            << "Text8";
        QTest::newRow("empty age") << 6 << QStringList{"h", "jke", "firk", ""}
                                   << "Age must be greater then 18 or less then 105 "
                                   << "Text8";
        QTest::newRow("105") << 6 << QStringList{"h", "jke", "firk", "105"}
                             << "Age must be greater then 18 or less then 105 "
                             << "Text8";
        QTest::newRow("no address")
            << 6 << QStringList{"", "jke", "firk", "40"} << "Address Can't be blank"
            << "Text6";
        QTest::newRow("name") << 6 << QStringList{"h", "", "firk", "40"}
                              << "Voter Name Can't be blank"
                              << "Text5";
        QTest::newRow("parent") << 6 << QStringList{"h", "jke", "", "40"}
                                << "Mother/Father Name Can't be blank"
                                << "Text1";
    }
    void saveChecksTheBoxesInOrder()
    {
        QFETCH(int, steps);
        QFETCH(QStringList, voter);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        open();
        choose(kPlace, steps);
        w->Text6->setText(voter[0]);
        w->Text5->setText(voter[1]);
        w->Text1->setText(voter[2]);
        w->Text8->setText(voter[3]);
        QCOMPARE(clickAnsweringMessages(w->Command6), QStringList{message});
        QTRY_COMPARE(focusedControl(), focus);
        if (focus == QLatin1String("Text8"))
            QVERIFY(w->Text8->text().isEmpty());
        QCOMPARE(stored().size(), 37);
        QVERIFY(w->Combo1->isEnabled());
    }

    // Enter through the form to Save and Enter on it, with an age the rule refuses: once the
    // message is answered the focus is in the emptied age box.
    void refusedAgeByEnterKeepsTheFocusInTheAgeBox()
    {
        open();
        choose(kPlace);
        fillVoter(QStringLiteral("jke"), QStringLiteral("17"));
        QTest::keyClick(w->Text8->editor(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->Command6);
        {
            RealMessageBoxes boxes;
            QTest::keyClick(w->Command6, Qt::Key_Return);
            QTRY_COMPARE(boxes.texts(),
                         QStringList{"Age must be greater then 18 or less then 105 "});
        }
        QTRY_COMPARE(focusedControl(), QStringLiteral("Text8"));
        QVERIFY(w->Text8->text().isEmpty());
        QCOMPARE(stored().size(), 37);
    }

    // An address of blanks is an address: the voter is saved with it.
    void addressOfBlanksIsSaved()
    {
        open();
        choose(kPlace);
        fillVoter(QStringLiteral("jke"));
        w->Text6->setText(QStringLiteral("   "));
        save();
        QCOMPARE(forms::shownTexts(), QStringList{"RECORD SAVED"});
        QCOMPARE(column(QStringLiteral("SELECT nm FROM Voter_list_nigam WHERE sno = 38")),
                 QStringList{"jke"});
    }

    void agesAccepted_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("18") << "18"
                            << "18";
        QTest::newRow("104") << "104"
                             << "104";
        QTest::newRow("a fraction is stored whole") << "20.5"
                                                    << "20";
        QTest::newRow("letters dropped") << "4a5"
                                         << "45";
    }
    void agesAccepted()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        open();
        choose(kPlace);
        fillVoter(QStringLiteral("jke"), typed);
        save();
        QCOMPARE(forms::shownTexts(), QStringList{"RECORD SAVED"});
        QCOMPARE(column(QStringLiteral("SELECT age FROM Voter_list_nigam WHERE sno = 38")),
                 QStringList{stored});
    }

    // A serial typed over the proposal that is taken, leaves a gap or is empty would break the
    // numbering: it is refused, the proposal comes back and nothing typed is lost.
    void saveRefusesASerialThatBreaksTheNumbering_data()
    {
        QTest::addColumn<QString>("sno");
        QTest::newRow("taken") << "12";
        QTest::newRow("a gap") << "40";
        QTest::newRow("emptied") << "";
        QTest::newRow("zero") << "0";
    }
    void saveRefusesASerialThatBreaksTheNumbering()
    {
        QFETCH(QString, sno);
        open();
        choose(kPlace);
        fillVoter(QStringLiteral("jke"));
        w->Text2->setText(sno);
        save();
        QCOMPARE(forms::shownTexts(),
                 QStringList{"Serial No. must be 38, the next serial number of this place"});
        QCOMPARE(stored().size(), 37);
        QCOMPARE(w->Text2->text(), QStringLiteral("38"));
        QCOMPARE(w->Text5->text(), QStringLiteral("jke"));
        QVERIFY(w->Combo1->isEnabled());
    }

    // A save the database refuses says so, never "RECORD SAVED", and keeps what was typed.
    void refusedSaveIsNotReportedAsSaved()
    {
        open();
        choose(kPlace);
        fillVoter(QStringLiteral("jke"));
        refuse(QStringLiteral("INSERT"));
        save();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().contains(QStringLiteral("refused by the database")));
        QCOMPARE(stored().size(), 37);
        QCOMPARE(w->Text5->text(), QStringLiteral("jke"));
        QVERIFY(w->Combo1->isEnabled() && w->Text2->isEnabled());
    }

    void enterChainSkipsThePartWardAndParentBoxes()
    {
        open();
        choose(kPlace);
        const QList<QList<QWidget *>> chains{
            {w->Combo1, w->Combo2, w->Combo3, w->Combo5, w->Text2->editor(), w->Text6->editor()},
            {w->Text5->editor(), w->Combo4, w->Text8->editor(), w->Command6}};
        for (const QList<QWidget *> &chain : chains) {
            for (int i = 0; i + 1 < chain.size(); ++i) {
                chain[i]->setFocus();
                QTest::keyClick(chain[i], Qt::Key_Return);
                QCOMPARE(QApplication::focusWidget(), chain[i + 1]);
            }
        }
        QVERIFY(forms::shownTexts().isEmpty()); // Enter on save only moved the focus there
        QCOMPARE(stored().size(), 37);
    }

    void modifyOpensTheUpkeepWindowBeside()
    {
        open();
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QVERIFY(window(QStringLiteral("Entry_Mod_nigam")));
        QVERIFY(window(QStringLiteral("Voter_Entry_nigam")));
        QVERIFY(!shell::first_visible());
        QTest::mouseClick(w->Command9, Qt::LeftButton);
        QVERIFY(!window(QStringLiteral("Voter_Entry_nigam")));
        QVERIFY(shell::first_visible());
    }

    void printClosesTheWindowBehindThePrintedRoll()
    {
        open();
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(!window(QStringLiteral("Voter_Entry_nigam")));
        forms::Form *rep = window(QStringLiteral("rep"));
        QVERIFY(rep);
        QVERIFY(shell::first_visible());
        const QList<QMdiSubWindow *> order =
            main()->findChild<QMdiArea *>()->subWindowList(QMdiArea::StackingOrder);
        QCOMPARE(order.last(), rep->subWindow());
    }
};

QTEST_MAIN(TestVoterEntryNigam)
#include "tst_voter_entry_nigam.moc"
