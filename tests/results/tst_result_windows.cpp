// The result windows driven through their menu items: the lists of the load, the block and
// gram panchayat look-ups with the codes the window keeps, the save with its numbering,
// message and reset, a refused save, the tab order, and close.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "results/result.h"
#include "results/result_member.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "tests/common/guitestbase.h"

#include <QApplication>

using results::BlockResultForm;
using results::Result;
using results::Result_member;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kMathura = QStringLiteral("eFkqjk");
const QString kBaroli = QStringLiteral("cjkSyh"); // a block name both districts use
const QString kBod = QStringLiteral("cksn");

} // namespace

class TestResultWindows : public GuiTestBase
{
    Q_OBJECT

    template <typename T = BlockResultForm> T *open(const QString &item, const QString &name)
    {
        triggerAction(item);
        auto *w = static_cast<T *>(window(name));
        if (w)
            activate();
        return w;
    }
    Result *openPradhan() { return open<Result>(QStringLiteral("mnurespradhan"), "Result"); }
    Result_member *openMember(const QString &item)
    {
        return open<Result_member>(item, QStringLiteral("Result_member"));
    }
    // District, block and (ward variant) gram panchayat, as a user picks them.
    static void chooseBlock(BlockResultForm *w, const QString &grampan = {})
    {
        choose(w->Combo1, kAgra);
        w->Combo6->setFocus();
        w->Combo6->setText(kBaroli);
        if (!grampan.isEmpty()) {
            w->Combo2->setFocus();
            w->Combo2->setText(grampan);
        }
    }
    static void type(forms::TextBox *box, const QString &text)
    {
        box->setFocus();
        box->setText(QString());
        QTest::keyClicks(box->editor(), text);
    }
    static void choose(forms::ComboBox *box, const QString &text)
    {
        box->setFocus();
        box->setText(text);
    }
    // The save as a user presses it: the button takes the focus from the box typed in.
    static void save(BlockResultForm *w)
    {
        forms::clearShownMessages();
        QTest::mouseClick(w->Command6, Qt::LeftButton);
    }

    // A row of the other member table in the same block, which must not count.
    static void storeOtherTableRow(const QString &table)
    {
        db::execute(QStringLiteral("INSERT INTO ") + table +
                        QStringLiteral(" (dist, tah, sno) VALUES (?, ?, 1)"),
                    {kAgra, kBaroli});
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
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk'), (12, 'eFkqjk')"));
        // Mathura's block of the shared name comes first: a look-up by the name alone finds
        // its code 7, which in Agra is the code of another block.
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (7, 12, 'cjkSyh'), (3, 5, 'cjkSyh'), "
                                   "(7, 5, 'cksn')"));
        db::execute(QStringLiteral("INSERT INTO Grampan VALUES (5, 3, 1, 'xkao', 'N'), "
                                   "(5, 3, 1, 'uxj', 'Y'), (5, 7, 1, 'cksnxkao', 'N'), "
                                   "(12, 7, 1, 'eFkqjkxkao', 'N')"));
    }
    void cleanup() { GuiTestBase::cleanup(); }

    // The pradhan window: its lists, the look-ups, an entry typed with apostrophes and votes
    // as typed, the save with its number and message, and the reset, which keeps the block and
    // gram panchayat; a save right after it stores the empty district beside them.
    void pradhanSaveAndReset()
    {
        Result *w = openPradhan();
        QVERIFY(w);
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Result"));
        QCOMPARE(items(w->Combo4), (QStringList{"2005", "2006", "2007", "2008", "2009", "2010"}));
        QCOMPARE(w->Combo4->text(), QStringLiteral("2005"));
        QCOMPARE(items(w->Combo3), QStringList{QStringLiteral("iz/kku xzke iapk;r")});
        QCOMPARE(w->Combo3->text(), QString());
        QCOMPARE(items(w->Combo1), (QStringList{kAgra, kMathura}));
        QCOMPARE(w->Combo5->listCount(), 8);
        QCOMPARE(w->Combo5->text(), QString());
        QTRY_VERIFY(w->Combo4->hasFocus()); // the first show starts at the year

        choose(w->Combo4, QStringLiteral("2007"));
        choose(w->Combo3, w->Combo3->list(0));
        choose(w->Combo1, kAgra);
        w->Combo6->setFocus();
        QCOMPARE(items(w->Combo6), (QStringList{kBaroli, kBod}));
        w->Combo6->setText(kBaroli);
        w->Combo2->setFocus(); // gram panchayats and urban bodies of the block
        QCOMPARE(items(w->Combo2), (QStringList{"xkao", "uxj"}));
        w->Combo2->setText(QStringLiteral("xkao"));
        type(w->Text1, QStringLiteral("jke'"));
        choose(w->Combo5, QStringLiteral("L=h"));
        QCOMPARE(w->Text1->text(), QStringLiteral("jke“"));
        type(w->Text2, QStringLiteral("gy'"));
        type(w->Text3, QStringLiteral("1.9"));
        type(w->Text4, QStringLiteral("';ke"));
        type(w->Text5, QStringLiteral("Nkrk"));
        type(w->Text6, QStringLiteral("12 34")); // blanks between digits are skipped
        save(w);
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QCOMPARE(storedRows("Result_Pradhan"),
                 (QList<QStringList>{{"1", kAgra, kBaroli, "xkao", "jke“", "L=h", "gy“", "1",
                                      "“;ke", "Nkrk", "1234", "2007"}}));

        // The reset.
        QCOMPARE(w->Combo4->text(), QStringLiteral("2005"));
        QCOMPARE(items(w->Combo3), QStringList{QStringLiteral("iz/kku xzke iapk;r")});
        QCOMPARE(w->Combo3->text(), QString());
        QCOMPARE(w->Combo1->text(), QString());
        QCOMPARE(w->Combo5->text(), QString());
        for (forms::TextBox *box : {w->Text1, w->Text2, w->Text3, w->Text4, w->Text5, w->Text6})
            QCOMPARE(box->text(), QString());
        QCOMPARE(w->Combo6->text(), kBaroli);
        QCOMPARE(w->Combo2->text(), QStringLiteral("xkao"));
        QTRY_VERIFY(w->Combo3->hasFocus());

        // The same block again (district chosen anew), then a save with the district empty.
        choose(w->Combo1, kAgra);
        type(w->Text3, QStringLiteral("-5"));
        save(w);
        w->Command6->click();
        const QList<QStringList> rows = storedRows("Result_Pradhan");
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[1].mid(0, 4), (QStringList{"2", kAgra, kBaroli, "xkao"}));
        QCOMPARE(rows[1][7], QStringLiteral("-5"));
        QCOMPARE(rows[2],
                 (QStringList{"1", "", kBaroli, "xkao", "", "", "", "0", "", "", "0", "2005"}));
    }

    // The gram panchayats are those of the chosen block of the chosen district, also when
    // another district has a block of the same name.
    void grampanOfTheChosenDistrictsBlock()
    {
        Result *w = openPradhan();
        QVERIFY(w);
        choose(w->Combo1, kAgra);
        w->Combo6->setFocus();
        w->Combo6->setText(kBaroli);
        w->Combo2->setFocus();
        QCOMPARE(items(w->Combo2), (QStringList{"xkao", "uxj"}));
        choose(w->Combo1, kMathura);
        w->Combo6->setFocus();
        QCOMPARE(items(w->Combo6), QStringList{kBaroli});
        w->Combo6->setText(kBaroli);
        w->Combo2->setFocus();
        QCOMPARE(items(w->Combo2), QStringList{"eFkqjkxkao"});
    }

    // Before any district look-up the block and gram panchayat lists stay empty and the window
    // works on. The codes of the last look-ups outlive the reset and closing: with no district
    // chosen the block list is that of the district looked up last.
    void lookUpCodesOutliveTheWindow()
    {
        Result *w = openPradhan();
        QVERIFY(w);
        w->Combo6->setFocus();
        QCOMPARE(w->Combo6->listCount(), 0);
        w->Combo2->setFocus();
        QCOMPARE(w->Combo2->listCount(), 0);
        QVERIFY(forms::shownTexts().isEmpty());

        choose(w->Combo1, kMathura);
        w->Combo6->setFocus();
        QCOMPARE(items(w->Combo6), QStringList{kBaroli});
        save(w);
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QCOMPARE(w->Combo1->text(), QString());
        w->Combo6->setFocus();
        QCOMPARE(items(w->Combo6), QStringList{kBaroli});

        w->Command1->click();
        w = openPradhan();
        QVERIFY(w);
        w->Combo6->setFocus();
        QCOMPARE(items(w->Combo6), QStringList{kBaroli});
        w->Combo6->setText(kBaroli);
        w->Combo2->setFocus();
        QCOMPARE(items(w->Combo2), QStringList{"eFkqjkxkao"});
    }

    // Votes that are not wholly a number, or do not fit, are refused with a message naming the
    // box: nothing is stored and the entry stays as typed, to be mended and saved again.
    void refusedSaveKeepsTheEntry_data()
    {
        QTest::addColumn<bool>("runnerUp");
        QTest::addColumn<QString>("votes");
        QTest::newRow("thousands separator") << false << "1,234";
        QTest::newRow("letters after digits") << true << "12abc";
        QTest::newRow("beyond 32 bits") << false << "99999999999";
    }
    void refusedSaveKeepsTheEntry()
    {
        QFETCH(bool, runnerUp);
        QFETCH(QString, votes);
        Result *w = openPradhan();
        QVERIFY(w);
        forms::TextBox *box = runnerUp ? w->Text6 : w->Text3;
        choose(w->Combo1, kAgra);
        type(w->Text1, QStringLiteral("jke"));
        type(box, votes);
        save(w);
        QCOMPARE(forms::shownTexts().size(), 1);
        const QString message = forms::shownTexts()[0];
        QVERIFY2(message.startsWith(QStringLiteral("Record not saved: Votes of the ") +
                                    (runnerUp ? "runner-up" : "winner")),
                 qPrintable(message));
        QVERIFY(message.contains(votes));
        QVERIFY(storedRows("Result_Pradhan").isEmpty());
        QCOMPARE(w->Combo1->text(), kAgra);
        QCOMPARE(w->Text1->text(), QStringLiteral("jke"));
        QCOMPARE(box->text(), votes);
        type(box, QStringLiteral("999"));
        save(w);
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QCOMPARE(storedRows("Result_Pradhan").size(), 1);
    }

    // The ward member variant: its post, the gram panchayat and ward lists in place of the
    // kshetra panchayat ward box, the ward list "1" to "15" after every load, every result box
    // filtered (a vote box too), a number of its own table.
    void wardMemberSave()
    {
        Result_member *w = openMember(QStringLiteral("mnuresmember"));
        QVERIFY(w);
        QVERIFY(!w->bdcMember());
        QCOMPARE(items(w->Combo3), QStringList{QStringLiteral("lnL; xzke iapk;r")});
        QVERIFY(w->Combo2->isVisible() && w->Combo7->isVisible() && w->Label10->isVisible() &&
                w->Label11->isVisible());
        QVERIFY(!w->Text7->isVisible() && !w->Label12->isVisible());
        QStringList wards;
        for (int i = 1; i <= 15; ++i)
            wards << QString::number(i);
        QCOMPARE(items(w->Combo7), wards);
        QCOMPARE(w->Combo7->text(), QStringLiteral("1"));
        storeOtherTableRow("Result_bdcmember");

        chooseBlock(w, QStringLiteral("uxj"));
        choose(w->Combo7, QStringLiteral("15"));
        type(w->Text1, QStringLiteral("jke"));
        choose(w->Combo5, QStringLiteral("L=h"));
        type(w->Text2, QStringLiteral("gy"));
        type(w->Text3, QStringLiteral("12"));
        type(w->Text4, QStringLiteral("';ke"));
        type(w->Text5, QStringLiteral("Nkrk"));
        type(w->Text6, QStringLiteral("7.5"));
        save(w);
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QCOMPARE(w->Combo7->text(), QStringLiteral("1"));
        QCOMPARE(items(w->Combo7), wards);
        chooseBlock(w, QStringLiteral("xkao"));
        save(w);
        QCOMPARE(storedRows("Result_Wardmember"),
                 (QList<QStringList>{
                     {kAgra, kBaroli, "1", "uxj", "15", "jke", "L=h", "gy", "12", "“;ke", "Nkrk",
                      "7.5", "2005"},
                     {kAgra, kBaroli, "2", "xkao", "1", "", "", "", "0", "", "", "0", "2005"}}));
        QCOMPARE(storedRows("Result_bdcmember").size(), 1);
    }

    // The BDC member variant: its post, the kshetra panchayat ward box (stored as typed, no
    // filter) in place of the gram panchayat and ward lists, a number of its own table.
    void bdcMemberSave()
    {
        Result_member *w = openMember(QStringLiteral("mnureskhetra"));
        QVERIFY(w);
        QVERIFY(w->bdcMember());
        QCOMPARE(items(w->Combo3), QStringList{QStringLiteral("lnL; {ks«k iapk;r")});
        QVERIFY(w->Text7->isVisible() && w->Label12->isVisible());
        QVERIFY(!w->Combo2->isVisible() && !w->Combo7->isVisible() && !w->Label10->isVisible() &&
                !w->Label11->isVisible());
        storeOtherTableRow("Result_Wardmember");

        chooseBlock(w);
        type(w->Text7, QStringLiteral("12d'"));
        type(w->Text1, QStringLiteral("jke'"));
        type(w->Text3, QStringLiteral("1"));
        save(w);
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QCOMPARE(storedRows("Result_bdcmember"),
                 (QList<QStringList>{
                     {kAgra, kBaroli, "1", "12d'", "jke“", "", "", "1", "", "", "0", "2005"}}));
        QCOMPARE(w->Text7->text(), QString());
        QCOMPARE(storedRows("Result_Wardmember").size(), 1);
    }

    // The variant is that of the load, whatever pcode holds at the save or the reset; any
    // pcode but "1" (none at all, as at start, or another window's) gives the ward variant;
    // the other variant's item opens the window afresh, the same item only brings it forward.
    void variantKeptFromTheLoad_data()
    {
        QTest::addColumn<QString>("pcode");
        QTest::addColumn<bool>("bdc");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("ward item") << "2" << false;
        QTest::newRow("a return's code") << "33" << false;
        QTest::newRow("BDC item") << "1" << true;
    }
    void variantKeptFromTheLoad()
    {
        QFETCH(QString, pcode);
        QFETCH(bool, bdc);
        shell::pcode = pcode;
        Result_member *w = forms::show<Result_member>();
        activate();
        QCOMPARE(w->bdcMember(), bdc);
        shell::pcode = bdc ? QStringLiteral("2") : QStringLiteral("1"); // another item's flag
        chooseBlock(w);
        save(w);
        QCOMPARE(w->bdcMember(), bdc);
        QCOMPARE(w->Text7->isVisibleTo(w), bdc);
        QCOMPARE(storedRows("Result_bdcmember").size(), bdc ? 1 : 0);
        QCOMPARE(storedRows("Result_Wardmember").size(), bdc ? 0 : 1);

        const QString same = bdc ? QStringLiteral("mnureskhetra") : QStringLiteral("mnuresmember");
        const QString other = bdc ? QStringLiteral("mnuresmember") : QStringLiteral("mnureskhetra");
        type(w->Text1, QStringLiteral("jke"));
        QCOMPARE(openMember(same), w);
        QCOMPARE(w->Text1->text(), QStringLiteral("jke"));
        Result_member *again = openMember(other);
        QVERIFY(again);
        QCOMPARE(again->bdcMember(), !bdc);
        QCOMPARE(again->Text1->text(), QString());
    }

    // Tab runs in the order of entry; hidden boxes are skipped.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Result") << "mnurespradhan"
                                << "Result"
                                << QStringList{"Combo4",   "Combo3",   "Combo1",  "Combo6",
                                               "Combo2",   "Text1",    "Combo5",  "Text2",
                                               "Text3",    "Text4",    "Text5",   "Text6",
                                               "Command6", "Command2", "Command1"};
        const QStringList results{"Text1", "Combo5", "Text2",    "Text3",    "Text4",
                                  "Text5", "Text6",  "Command6", "Command2", "Command1"};
        QTest::newRow("ward member")
            << "mnuresmember"
            << "Result_member"
            << QStringList{"Combo4", "Combo3", "Combo1", "Combo6", "Combo2", "Combo7"} + results;
        QTest::newRow("BDC member")
            << "mnureskhetra"
            << "Result_member"
            << QStringList{"Combo4", "Combo3", "Combo1", "Combo6", "Text7"} + results;
    }
    void tabOrder()
    {
        QFETCH(QString, item);
        QFETCH(QString, name);
        QFETCH(QStringList, order);
        BlockResultForm *w = open(item, name);
        QVERIFY(w);
        auto *first = w->findChild<QWidget *>(order.first());
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        QStringList visited;
        for (int i = 0; i < order.size(); ++i) {
            forms::Control *c = forms::controlOf(QApplication::focusWidget());
            visited << (c ? c->widget()->objectName() : QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, order);
    }

    // Close and the title bar both show the backdrop; nothing is saved; the next item loads the
    // window afresh.
    void closeShowsTheBackdrop()
    {
        Result *w = openPradhan();
        QVERIFY(w);
        type(w->Text1, QStringLiteral("jke"));
        w->Command1->click();
        QVERIFY(!window(QStringLiteral("Result")));
        QVERIFY(shell::first_visible());
        w = openPradhan();
        QCOMPARE(w->Text1->text(), QString());
        w->close();
        QVERIFY(shell::first_visible());
        QVERIFY(storedRows("Result_Pradhan").isEmpty());
    }
};

QTEST_MAIN(TestResultWindows)
#include "tst_result_windows.moc"
