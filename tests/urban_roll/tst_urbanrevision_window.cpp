// The urban roll revision window, driven through its three menu items and its controls: the
// location boxes that refill on focus, the Enter chain, the serial proposals, the save of each
// kind with its place copy, the kind shown and kept until another kind's item lays the window out
// afresh, bad input, a failed save and the print button.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/registry.h"
#include "tests/common/guitestbase.h"
#include "urban_roll/voter_entry_nigam_rev.h"

#include <QApplication>

using urban_roll::Voter_Entry_nigam_rev;

namespace {

const QString kCd = QStringLiteral("05@02@u1001");
const QString kWindow = QStringLiteral("Voter_Entry_nigam_rev");

// The entries as "cd/sno/type/yr/hno/nm/fhnm/sex/age", by place and serial.
QStringList stored()
{
    QStringList out;
    db::Statement s(QStringLiteral("SELECT cd, sno, type, yr, hno, nm, fhnm, sex, age "
                                   "FROM Voter_list_nigam1 ORDER BY cd, sno"));
    for (s.exec(); !s.eof(); s.moveNext()) {
        QStringList cells;
        for (int c = 0; c < 9; ++c)
            cells << s.text(c);
        out << cells.join(u'/');
    }
    return out;
}

// The revision copies as "cd|par|san|apm" (unset flags as "-").
QStringList copies()
{
    QStringList out;
    db::Statement s(QStringLiteral("SELECT cd, par, san, apm FROM ele_loc_nigam1 ORDER BY cd"));
    for (s.exec(); !s.eof(); s.moveNext()) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << (s.isNull(c) ? QStringLiteral("-") : s.text(c));
        out << cells.join(u'|');
    }
    return out;
}

void enter()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

bool hasFocus(QWidget *w)
{
    QWidget *f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

} // namespace

class TestUrbanRevisionWindow : public GuiTestBase
{
    Q_OBJECT

    Voter_Entry_nigam_rev *w = nullptr;

    void open(const QString &item)
    {
        triggerAction(item);
        w = qobject_cast<Voter_Entry_nigam_rev *>(window(kWindow));
        QVERIFY(w);
        activate();
    }

    static void type(forms::TextBox *box, const QString &text)
    {
        box->setFocus();
        box->setText(QString());
        QTest::keyClicks(box->editor(), text);
    }

    // District, tahsil and body with Enter between; part and ward by focus (Enter from the body
    // passes them); the code, and Enter to the serial box.
    void chooseCode(const QString &part = QStringLiteral("1"),
                    const QString &ward = QStringLiteral("3"), const QString &cd = kCd)
    {
        w->Combo1->setFocus();
        pick(w->Combo1, QStringLiteral("vkxjk"));
        enter();
        QVERIFY(hasFocus(w->Combo2));
        pick(w->Combo2, QStringLiteral("lnj"));
        enter();
        QVERIFY(hasFocus(w->Combo3));
        pick(w->Combo3, QStringLiteral("uxj1"));
        w->Combo6->setFocus();
        pick(w->Combo6, part);
        w->Combo7->setFocus();
        pick(w->Combo7, ward);
        w->Combo5->setFocus();
        pick(w->Combo5, cd);
        enter();
        QVERIFY(hasFocus(w->Text2));
    }

    void fillVoter(const QString &nm = QStringLiteral("jke"))
    {
        type(w->Text6, QStringLiteral("12"));
        type(w->Text5, nm);
        type(w->Text1, QStringLiteral("firk"));
        w->Combo4->setText(QStringLiteral("L=h"));
        type(w->Text8, QStringLiteral("30"));
        w->Combo8->setFocus();
        w->Combo8->setText(QStringLiteral("2007"));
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
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk'), (7, 'eFkqjk')"));
        db::execute(QStringLiteral(
            "INSERT INTO ele_loc_nigam VALUES "
            "('vkxjk', 'lnj', 'uxj1', '05@02@u1001', '1', 3, 'dsUnz 1', 'LFky 1'), "
            "('vkxjk', 'lnj', 'uxj1', '05@02@u1002', '1', 3, 'dsUnz 1', 'LFky 2'), "
            "('vkxjk', 'lnj', 'uxj1', '05@02@u1003', '2', 4, 'dsUnz 2', 'LFky 3'), "
            "('vkxjk', 'lnj', 'uxj2', '05@02@u1004', '1', 1, 'dsUnz 4', 'LFky 4'), "
            "('vkxjk', 'fdjkoyh', 'uxj3', '05@03@u1001', '1', 1, 'dsUnz 5', 'LFky 5')"));
        db::execute(QStringLiteral("INSERT INTO Voter_list_nigam (cd, sno) VALUES "
                                   "('05@02@u1001', 56), ('05@02@u1001', 57)"));
    }
    void cleanup()
    {
        w = nullptr;
        GuiTestBase::cleanup();
    }

    // Each menu item opens the window as it loads; a save stores the item's kind and flags the
    // place for it.
    void savesTheKindOfEachItem_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("kindName");
        QTest::newRow("additions") << "mpv"
                                   << "P"
                                   << "P|-|-"
                                   << "Entry Form: Parivardhan"
                                   << "ifjo/kZu";
        QTest::newRow("corrections") << "msv"
                                     << "S"
                                     << "-|S|-"
                                     << "Entry Form: Sansodhan"
                                     << "la'kks/ku";
        QTest::newRow("deletions") << "mrv"
                                   << "A"
                                   << "-|-|A"
                                   << "Entry Form: Vilopan/Apmargan"
                                   << "viektZu@foyksiu";
    }
    void savesTheKindOfEachItem()
    {
        QFETCH(QString, item);
        QFETCH(QString, letter);
        QFETCH(QString, flags);
        QFETCH(QString, caption);
        QFETCH(QString, kindName);
        open(item);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->kindName->caption(), kindName);
        QVERIFY(w->kindName->isVisible());
        QVERIFY(!shell::first_visible());
        QCOMPARE(items(w->Combo1), (QStringList{"vkxjk", "eFkqjk"}));
        QCOMPARE(items(w->Combo4), (QStringList{"iq0", "L=h"}));
        QCOMPARE(w->Combo4->text(), QStringLiteral("iq0"));
        QCOMPARE(items(w->Combo8), (QStringList{"2003", "2004", "2005", "2006", "2007", "2008",
                                                "2009", "2010", "2011", "2012"}));
        QCOMPARE(w->Combo8->text(), QString());
        QVERIFY(w->Text2->isEnabled());
        QCOMPARE(w->Text2->text(), QString());

        chooseCode();
        fillVoter();
        w->Command6->click();
        QVERIFY(forms::shownTexts().isEmpty());
        QCOMPARE(stored(), QStringList{"05@02@u1001/58/" + letter + "/2007/12/jke/firk/L=h/30"});
        QCOMPARE(copies(), QStringList{kCd + u'|' + flags});
        db::Statement place(QStringLiteral("SELECT dist, tah, nnm, bno, vno, poll_statnmcd, "
                                           "poll_placenmcd FROM ele_loc_nigam1"));
        place.exec();
        QStringList cells;
        for (int c = 0; c < 7; ++c)
            cells << place.text(c);
        QCOMPARE(cells, (QStringList{"vkxjk", "lnj", "uxj1", "1", "3", "dsUnz 1", "LFky 1"}));

        // Close leaves the backdrop hidden.
        w->Command9->click();
        QVERIFY(!window(kWindow));
        QVERIFY(!shell::first_visible());
    }

    // A box refills from the boxes above when it gains the focus, and loses its text; Enter from
    // the body goes straight to the code box.
    void locationBoxesRefillOnFocus()
    {
        open(QStringLiteral("mpv"));
        w->Combo1->setFocus();
        pick(w->Combo1, QStringLiteral("vkxjk"));
        enter();
        QCOMPARE(items(w->Combo2), (QStringList{"fdjkoyh", "lnj"}));
        pick(w->Combo2, QStringLiteral("lnj"));
        enter();
        QCOMPARE(items(w->Combo3), (QStringList{"uxj1", "uxj2"}));
        pick(w->Combo3, QStringLiteral("uxj1"));
        enter();
        QVERIFY(hasFocus(w->Combo5));
        QCOMPARE(items(w->Combo5), QStringList{}); // part and ward are empty
        w->Combo6->setFocus();
        QCOMPARE(items(w->Combo6), (QStringList{"1", "2"}));
        pick(w->Combo6, QStringLiteral("1"));
        w->Combo7->setFocus();
        QCOMPARE(items(w->Combo7), QStringList{"3"});
        pick(w->Combo7, QStringLiteral("3"));
        w->Combo5->setFocus();
        // Two places that share every choice both appear.
        QCOMPARE(items(w->Combo5), (QStringList{"05@02@u1001", "05@02@u1002"}));

        // Entering the tahsil box again empties it and refills it from the district box.
        w->Combo1->setFocus();
        pick(w->Combo1, QStringLiteral("eFkqjk"));
        w->Combo2->setFocus();
        QCOMPARE(w->Combo2->text(), QString());
        QCOMPARE(items(w->Combo2), QStringList{}); // a district without urban places
        QCOMPARE(items(w->Combo3), (QStringList{"uxj1", "uxj2"})); // until it is entered
        QVERIFY(forms::shownTexts().isEmpty());
    }

    // Tab through the ward box without choosing a ward lists no place codes and says nothing,
    // on either database: a ward that is not a number names no place. A ward typed as a number
    // lists its places.
    void wardPassedByTab_data()
    {
        QTest::addColumn<QString>("ward");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("none chosen") << QString() << QStringList{};
        QTest::newRow("not a number") << QStringLiteral("3a") << QStringList{};
        QTest::newRow("a number with blanks")
            << QStringLiteral(" 3 ") << QStringList{"05@02@u1001", "05@02@u1002"};
    }
    void wardPassedByTab()
    {
        QFETCH(QString, ward);
        QFETCH(QStringList, codes);
        open(QStringLiteral("mpv"));
        w->Combo1->setFocus();
        pick(w->Combo1, QStringLiteral("vkxjk"));
        w->Combo2->setFocus();
        pick(w->Combo2, QStringLiteral("lnj"));
        w->Combo3->setFocus();
        pick(w->Combo3, QStringLiteral("uxj1"));
        w->Combo6->setFocus();
        pick(w->Combo6, QStringLiteral("1"));
        forms::clearShownMessages();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(hasFocus(w->Combo7));
        QCOMPARE(items(w->Combo7), QStringList{"3"});
        QTest::keyClicks(QApplication::focusWidget(), ward);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(hasFocus(w->Combo5));
        QCOMPARE(forms::shownTexts(), QStringList{});
        QCOMPARE(items(w->Combo5), codes);
    }

    // The serial proposal, the save, the next voter of the same place and another booth.
    void serialsAndNextVoter()
    {
        open(QStringLiteral("mpv"));
        chooseCode();
        QCOMPARE(w->Text2->text(), QStringLiteral("58"));
        // Typed over, left and entered again: the proposal comes back.
        type(w->Text2, QStringLiteral("70"));
        w->Text6->setFocus();
        QCOMPARE(w->Text2->text(), QStringLiteral("70"));
        w->Text2->setFocus();
        QCOMPARE(w->Text2->text(), QStringLiteral("58"));

        fillVoter();
        w->Command6->click();
        QCOMPARE(w->Text2->text(), QStringLiteral("59"));
        QVERIFY(!w->Text2->isEnabled());
        QCOMPARE(w->Text6->text(), QString());
        QCOMPARE(w->Text5->text(), QString());
        QCOMPARE(w->Text8->text(), QString());
        QCOMPARE(w->Text1->text(), QStringLiteral("firk"));
        QCOMPARE(w->Combo4->text(), QStringLiteral("L=h"));
        for (QWidget *box : {(QWidget *)w->Combo1, (QWidget *)w->Combo2, (QWidget *)w->Combo3,
                             (QWidget *)w->Combo5, (QWidget *)w->Combo6, (QWidget *)w->Combo7,
                             (QWidget *)w->Combo8})
            QVERIFY(!box->isEnabled());
        QVERIFY(hasFocus(w->Text6));

        // The next voter: Enter from the age passes the locked year to the save button.
        type(w->Text5, QStringLiteral("lhrk"));
        enter();
        QVERIFY(hasFocus(w->Combo4));
        enter();
        QVERIFY(hasFocus(w->Text8));
        QTest::keyClicks(w->Text8->editor(), QStringLiteral("41"));
        enter();
        QVERIFY(hasFocus(w->Command6));
        enter();
        QCOMPARE(stored(), (QStringList{"05@02@u1001/58/P/2007/12/jke/firk/L=h/30",
                                        "05@02@u1001/59/P/2007//lhrk/firk/L=h/41"}));
        QCOMPARE(w->Text2->text(), QStringLiteral("60"));

        // Another booth: the location and the year unlock, the serial box stays locked; the
        // place chosen again carries on after its entries; another place starts after its roll.
        w->Command10->click();
        QVERIFY(w->Combo1->isEnabled());
        QVERIFY(w->Combo8->isEnabled());
        QVERIFY(!w->Text2->isEnabled());
        QVERIFY(hasFocus(w->Combo1));
        w->Combo5->setFocus();
        pick(w->Combo5, kCd);
        w->Text6->setFocus();
        QCOMPARE(w->Text2->text(), QStringLiteral("60"));
        w->Combo5->setFocus();
        pick(w->Combo5, QStringLiteral("05@02@u1002"));
        enter(); // Enter from the code passes the locked serial box
        QVERIFY(hasFocus(w->Text6));
        QCOMPARE(w->Text2->text(), QStringLiteral("1"));
        QCOMPARE(copies(), QStringList{kCd + QStringLiteral("|P|-|-")});
    }

    // The window files under the kind it shows. Another kind's item over typed entries asks
    // first: Cancel keeps the window and its kind for the next save; OK lays it out for the new
    // kind. With nothing typed since the last save the item lays it out without a word.
    void anotherKindsItemLaysTheWindowOutForIt()
    {
        const QString question = QStringLiteral(
            "The entries typed in this window have not been saved. Open it afresh for the item "
            "chosen and lose them?");
        open(QStringLiteral("mpv"));
        chooseCode();
        fillVoter();
        w->Command6->click();
        type(w->Text5, QStringLiteral("gVk"));
        type(w->Text8, QStringLiteral("70"));

        forms::queueAnswer(forms::vbCancel);
        triggerAction(QStringLiteral("mrv"));
        QCOMPARE(forms::shownTexts(), QStringList{question});
        QCOMPARE(window(kWindow), w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Entry Form: Parivardhan"));
        QCOMPARE(w->kindName->caption(), QStringLiteral("ifjo/kZu"));
        QCOMPARE(w->Text5->text(), QStringLiteral("gVk"));
        w->Command6->click();
        QCOMPARE(stored().last(), QStringLiteral("05@02@u1001/59/P/2007//gVk/firk/L=h/70"));
        QCOMPARE(copies(), QStringList{kCd + QStringLiteral("|P|-|-")});

        // Saved: the deletions item lays the window out afresh for deletions, asking nothing.
        forms::clearShownMessages();
        triggerAction(QStringLiteral("mrv"));
        QCOMPARE(forms::shownTexts(), QStringList{});
        auto *fresh = qobject_cast<Voter_Entry_nigam_rev *>(window(kWindow));
        QVERIFY(fresh && fresh != w);
        w = fresh;
        activate();
        QCOMPARE(w->windowTitle(), QStringLiteral("Entry Form: Vilopan/Apmargan"));
        QCOMPARE(w->kindName->caption(), QStringLiteral("viektZu@foyksiu"));
        QCOMPARE(w->Text5->text(), QString());
        chooseCode();
        fillVoter(QStringLiteral("lhrk"));
        forms::queueAnswer(forms::vbOK);
        triggerAction(QStringLiteral("msv"));
        QCOMPARE(forms::shownTexts(), QStringList{question});
        w = qobject_cast<Voter_Entry_nigam_rev *>(window(kWindow));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Entry Form: Sansodhan"));
        QCOMPARE(w->Text5->text(), QString());
        QCOMPARE(stored().size(), 2); // the deletion typed was not stored
    }

    // Bad input: a message, the focus on the box at fault, nothing written, nothing emptied.
    void refusesBadInput_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("code of no place") << "Combo5"
                                          << "05@02@u9999"
                                          << "No polling place has this code";
        QTest::newRow("no code") << "Combo5"
                                 << ""
                                 << "No polling place has this code";
        QTest::newRow("serial beyond 32 bits") << "Text2"
                                               << "3000000000"
                                               << "Serial number is out of range";
        QTest::newRow("serial with letters after") << "Text2"
                                                   << "60a"
                                                   << "Record not saved: Serial number: \"60a\" "
                                                      "is not a number.";
        QTest::newRow("age beyond 16 bits") << "Text8"
                                            << "40000"
                                            << "Age is out of range";
        QTest::newRow("no age") << "Text8"
                                << ""
                                << "Age must be a number";
        QTest::newRow("age of blanks") << "Text8"
                                       << "  "
                                       << "Age must be a number";
        QTest::newRow("age not a number") << "Text8"
                                          << "tl"
                                          << "Age must be a number";
        QTest::newRow("no year") << "Combo8"
                                 << ""
                                 << "Year must be a number";
        QTest::newRow("year not a number") << "Combo8"
                                           << "20o7"
                                           << "Year must be a number";
    }
    void refusesBadInput()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        open(QStringLiteral("msv"));
        chooseCode();
        fillVoter();
        QWidget *target = w->findChild<QWidget *>(box);
        if (auto *t = qobject_cast<forms::TextBox *>(target))
            t->setText(text);
        else
            qobject_cast<forms::ComboBox *>(target)->setText(text);
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{message});
        QVERIFY(hasFocus(target));
        QCOMPARE(stored(), QStringList{});
        QCOMPARE(copies(), QStringList{});
        QCOMPARE(w->Text5->text(), QStringLiteral("jke"));
        QVERIFY(w->Combo1->isEnabled());
    }

    // A save without a place code puts the clerk in the code box with the ward's places listed,
    // as moving there does, also after the box listed another ward's places.
    void noPlaceCodePutsTheClerkInTheCodeBoxWithItsList()
    {
        open(QStringLiteral("msv"));
        activate();
        w->Combo1->setFocus();
        pick(w->Combo1, QStringLiteral("vkxjk"));
        w->Combo2->setFocus();
        pick(w->Combo2, QStringLiteral("lnj"));
        w->Combo3->setFocus();
        pick(w->Combo3, QStringLiteral("uxj1"));
        for (const auto &[part, ward] : {std::pair{"2", "4"}, std::pair{"1", "3"}}) {
            w->Combo6->setFocus();
            pick(w->Combo6, QString::fromLatin1(part));
            w->Combo7->setFocus();
            pick(w->Combo7, QString::fromLatin1(ward));
            if (QLatin1String(part) == QLatin1String("2")) { // the box entered on another ward
                w->Combo5->setFocus();
                QCOMPARE(items(w->Combo5), QStringList{"05@02@u1003"});
            }
        }
        fillVoter();
        QCOMPARE(clickAnsweringMessages(w->Command6),
                 QStringList{"No polling place has this code"});
        QTRY_VERIFY(hasFocus(w->Combo5));
        QTRY_COMPARE(items(w->Combo5), (QStringList{"05@02@u1001", "05@02@u1002"}));
        QCOMPARE(stored(), QStringList{});
        QCOMPARE(w->Text5->text(), QStringLiteral("jke"));
    }

    // A save the database refuses shows its message, writes neither table and keeps the boxes.
    void failedSaveShowsTheDatabaseMessage()
    {
        TestDatabase::refuse(QStringLiteral("refuse"), QStringLiteral("INSERT"),
                             QStringLiteral("Voter_list_nigam1"), QStringLiteral("entry refused"));
        open(QStringLiteral("mpv"));
        chooseCode();
        fillVoter();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().contains(QStringLiteral("entry refused")));
        QCOMPARE(copies(), QStringList{});
        QCOMPARE(w->Text5->text(), QStringLiteral("jke"));
        QCOMPARE(w->Text2->text(), QStringLiteral("58"));
        QVERIFY(w->Text2->isEnabled());
        QVERIFY(w->Combo5->isEnabled());
    }

    // Shown without a revision item, the window has no kind and saves nothing.
    void noKindSavesNothing()
    {
        shell::showWindow(kWindow);
        w = qobject_cast<Voter_Entry_nigam_rev *>(window(kWindow));
        QVERIFY(w);
        chooseCode();
        fillVoter();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{"Open this window from the revision menu"});
        QCOMPARE(stored(), QStringList{});
    }

    // Apostrophes: the names get closing quotes when left, the district, tahsil and body at the
    // save; the house number is stored as typed.
    void apostrophes()
    {
        open(QStringLiteral("mpv"));
        chooseCode();
        fillVoter(QStringLiteral("j'ke"));
        type(w->Text1, QStringLiteral("'ke"));
        w->Text6->setText(QStringLiteral("1'2"));
        w->Combo8->setFocus();
        QCOMPARE(w->Text5->text(), QStringLiteral("j\u201Dke"));
        QCOMPARE(w->Text1->text(), QStringLiteral("\u201Dke"));
        w->Combo3->setText(QStringLiteral("uxj'1"));
        w->Command6->click();
        QCOMPARE(w->Combo3->text(), QStringLiteral("uxj\u201D1"));
        QCOMPARE(stored(), QStringList{QStringLiteral(
                               "05@02@u1001/58/P/2007/1'2/j\u201Dke/\u201Dke/L=h/30")});
    }

    void printOpensTheRevisedRollWindow()
    {
        open(QStringLiteral("mpv"));
        w->Command1->click();
        QTRY_VERIFY(!window(kWindow));
        QVERIFY(window(QStringLiteral("rep1")));
        QVERIFY(!shell::first_visible());
    }
};

QTEST_MAIN(TestUrbanRevisionWindow)
#include "tst_urbanrevision_window.moc"
