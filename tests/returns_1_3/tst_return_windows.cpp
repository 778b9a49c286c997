// The nomination-paper returns window driven through its menu items: the lists of its load,
// the computed totals, entry and update saves for several returns, a refused update, the return
// and mode kept from the load, and close.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "returns_1_3/nom_paper.h"
#include "returns_1_3/per11.h"
#include "returns_1_3/returnform.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "tests/common/guitestbase.h"

#include <QApplication>

using returns_1_3::CountReturnForm;
using returns_1_3::NOM_PAPER;
using returns_1_3::Per11;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kPradhan = QStringLiteral("iz/kku xzke iapk;r");

// The columns read as numbers: the counts.
bool figureColumn(int c)
{
    return c >= 4 && c <= 15;
}

QStringList texts(CountReturnForm *w)
{
    QStringList out;
    for (forms::TextBox *box : w->Text)
        out << box->text();
    return out;
}

} // namespace

class TestReturnWindows : public GuiTestBase
{
    Q_OBJECT

    NOM_PAPER *open(const QString &item)
    {
        triggerAction(item);
        auto *w = static_cast<NOM_PAPER *>(window(QStringLiteral("NOM_PAPER")));
        if (w)
            activate();
        return w;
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
    // Picks the key boxes and leaves the post box, as a user does before typing the counts; the
    // user's next step (a save) is an action of its own.
    static void chooseKey(CountReturnForm *w, const QString &year, const QString &district,
                          const QString &post)
    {
        choose(w->Combo4, year);
        choose(w->Combo3, w->Combo3->list(0));
        choose(w->Combo1, district);
        if (w->Combo2) { // the block box lists the district's blocks when it gets the focus
            w->Combo2->setFocus();
            w->Combo2->setListIndex(0);
        }
        choose(w->Combo6, post);
        w->Text[0]->setFocus();
        forms::beginAction();
    }
    static void typeCounts(CountReturnForm *w, const QStringList &counts) // Text1 to 8, then Text11
    {
        for (int i = 0; i < counts.size(); ++i)
            type(w->Text[i < 8 ? i : 10], counts[i]);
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
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (3, 5, 'cjkSyh'), (4, 5, 'cksn'), "
                                   "(1, 12, 'dks''k')"));
    }
    void cleanup() { GuiTestBase::cleanup(); }

    // Each entry item opens the window for its return: the one purpose item, the years with
    // "2005" shown, the districts and posts; a save stores the row with the return's purpose,
    // says "Record Saved" and resets the window.
    void entrySaves_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("purpose");
        QTest::newRow("Performa-1")
            << "mper1" << QStringLiteral("izknsf”kd fuokZpu {ks«kksa dk fooj.k");
        QTest::newRow("Performa-1(2)") << "mper12" << QStringLiteral("izkIr@tek uke funsZ“ku i«k");
        QTest::newRow("Performa-1(6)")
            << "mper16" << QStringLiteral("lfojks/k fuokZpu gsrq mEehnokjksa ds uke funsZ“ku i«k");
        QTest::newRow("Performa-2(1)")
            << "mper21" << QStringLiteral("fufoZjks/k fuokZfpr mEehnokjksa dk fooj.k");
        QTest::newRow("Performa-2(3)") << "mpeer23" << QStringLiteral("fjDr in@LFkkuksa dk fooj.k");
    }
    void entrySaves()
    {
        QFETCH(QString, item);
        QFETCH(QString, purpose);
        NOM_PAPER *w = open(item);
        QVERIFY(w);
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Nomination Paper Details "));
        QCOMPARE(w->Combo3->listCount(), 1);
        QCOMPARE(w->Combo3->list(0), purpose);
        QCOMPARE(w->Combo3->text(), QString());
        QCOMPARE(w->Combo4->listCount(), 6);
        QCOMPARE(w->Combo4->text(), QStringLiteral("2005"));
        QCOMPARE(w->Combo1->listCount(), 2);
        QCOMPARE(w->Combo6->listCount(), 5);
        QVERIFY(!w->Text[8]->isEnabled() && !w->Text[9]->isEnabled() && !w->Text[11]->isEnabled());

        chooseKey(w, QStringLiteral("2007"), kAgra, kPradhan);
        typeCounts(w, {"30", "1", "2", "3", "4", "5", "6", "7", "10"});
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QCOMPARE(storedRows(QStringLiteral("nom_paper"), figureColumn),
                 (QList<QStringList>{{"1", kAgra, purpose, kPradhan, "30", "1", "2", "3", "4", "5",
                                      "6", "7", "16", "28", "10", "38", "2007"}}));
        // Reset for the next row.
        QCOMPARE(w->Combo4->text(), QStringLiteral("2005"));
        QCOMPARE(w->Combo3->text(), QString());
        QCOMPARE(w->Combo3->list(0), purpose);
        QCOMPARE(texts(w), QStringList(12));
        QTRY_VERIFY(w->Combo3->hasFocus());
    }

    // The totals follow every change of their terms, through the women's total.
    void totalsFollowTheCounts()
    {
        NOM_PAPER *w = open(QStringLiteral("mper12"));
        QVERIFY(w);
        type(w->Text[1], "2");
        type(w->Text[3], "3");
        type(w->Text[5], "4");
        type(w->Text[7], "5");
        QCOMPARE(w->Text[8]->text(), QStringLiteral("14"));
        QCOMPARE(w->Text[9]->text(), QStringLiteral("14"));
        QCOMPARE(w->Text[11]->text(), QStringLiteral("14"));
        type(w->Text[2], "1");
        type(w->Text[4], "1");
        type(w->Text[6], "1");
        QCOMPARE(w->Text[9]->text(), QStringLiteral("17"));
        type(w->Text[10], "6");
        QCOMPARE(w->Text[11]->text(), QStringLiteral("23"));
        type(w->Text[2], "2");
        QCOMPARE(w->Text[9]->text(), QStringLiteral("18"));
        QCOMPARE(w->Text[11]->text(), QStringLiteral("24"));
        type(w->Text[1], "12ab"); // read up to the letters
        QCOMPARE(w->Text[8]->text(), QStringLiteral("24"));
        QCOMPARE(w->Text[11]->text(), QStringLiteral("34"));
    }

    // Update mode: leaving the post box loads the stored row of the key (totals as stored);
    // the save replaces every row of the key with one row numbered count plus one.
    void updateReplacesTheRow()
    {
        NOM_PAPER *w = open(QStringLiteral("mper13"));
        QVERIFY(w);
        for (int i = 0; i < 2; ++i) { // the same key twice in entry mode
            chooseKey(w, QStringLiteral("2006"), kAgra, kPradhan);
            typeCounts(w, {"9", "1", "1", "1", "1", "1", "1", "1", "5"});
            w->Command6->click();
        }
        chooseKey(w, QStringLiteral("2006"), QStringLiteral("eFkqjk"), kPradhan);
        w->Command6->click();
        QCOMPARE(storedRows(QStringLiteral("nom_paper"), figureColumn).size(), 3);
        db::execute(QStringLiteral("UPDATE nom_paper SET TOT_L = 40 WHERE sno = 1"));

        w = open(QStringLiteral("mup13"));
        QVERIFY(w);
        QVERIFY(w->updateMode());
        chooseKey(w, QStringLiteral("2006"), kAgra, kPradhan);
        QCOMPARE(texts(w),
                 (QStringList{"9", "1", "1", "1", "1", "1", "1", "1", "40", "7", "5", "12"}));
        type(w->Text[0], "12");
        type(w->Text[10], "7");
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        const QList<QStringList> rows = storedRows(QStringLiteral("nom_paper"), figureColumn);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0][1], QStringLiteral("eFkqjk"));
        QCOMPARE(rows[1].mid(0, 2), (QStringList{"4", kAgra}));
        QCOMPARE(rows[1].mid(4, 12),
                 (QStringList{"12", "1", "1", "1", "1", "1", "1", "1", "40", "7", "7", "14"}));

        // A key with no stored row keeps what the boxes hold, and the save adds the row.
        chooseKey(w, QStringLiteral("2009"), kAgra, kPradhan);
        type(w->Text[0], "3");
        w->Combo6->setFocus();
        w->Text[1]->setFocus();
        QCOMPARE(w->Text[0]->text(), QStringLiteral("3"));
        w->Command6->click();
        QCOMPARE(storedRows(QStringLiteral("nom_paper"), figureColumn).size(), 3);
    }

    // A refused update keeps the stored row and what was typed, and says why.
    void refusedUpdateLosesNothing()
    {
        NOM_PAPER *w = open(QStringLiteral("mper14"));
        QVERIFY(w);
        chooseKey(w, QStringLiteral("2008"), kAgra, kPradhan);
        typeCounts(w, {"5"});
        w->Command6->click();
        TestDatabase::refuse(QStringLiteral("refuse"), QStringLiteral("INSERT"),
                             QStringLiteral("nom_paper"), QStringLiteral("disk full"),
                             QStringLiteral("NEW.TOT_SEAT = 99"));
        w = open(QStringLiteral("mup14"));
        QVERIFY(w);
        chooseKey(w, QStringLiteral("2008"), kAgra, kPradhan);
        QCOMPARE(w->Text[0]->text(), QStringLiteral("5"));
        type(w->Text[0], "99");
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts()[0].startsWith(QStringLiteral("Record not saved: ")));
        QVERIFY(forms::shownTexts()[0].contains(QStringLiteral("disk full")));
        QCOMPARE(storedRows(QStringLiteral("nom_paper"), figureColumn).size(), 1);
        QCOMPARE(storedRows(QStringLiteral("nom_paper"), figureColumn)[0][4], QStringLiteral("5"));
        QCOMPARE(w->Text[0]->text(), QStringLiteral("99"));
        QCOMPARE(w->Combo1->text(), kAgra);
    }

    // The window keeps the return and mode of its load: a flag another window sets does not
    // change what the reset offers; the item of another return or mode opens it afresh.
    void returnAndModeKeptFromTheLoad()
    {
        NOM_PAPER *w = open(QStringLiteral("mper12"));
        QVERIFY(w);
        shell::pcode = QStringLiteral("1"); // set by another menu item
        shell::mode = QStringLiteral("up");
        for (int i = 0; i < 2; ++i) { // entry: a second row of the key
            chooseKey(w, QStringLiteral("2006"), kAgra, kPradhan);
            w->Command6->click();
        }
        QCOMPARE(w->Combo3->list(0), returns_1_3::nominationPurpose(QStringLiteral("12")));
        QCOMPARE(storedRows(QStringLiteral("nom_paper"), figureColumn).size(), 2);

        w = open(QStringLiteral("mper15"));
        QCOMPARE(w->variant(), QStringLiteral("15"));
        QCOMPARE(w->Combo3->list(0), returns_1_3::nominationPurpose(QStringLiteral("15")));
        QVERIFY(!w->updateMode()); // an entry item opens for entry whatever the mode was
        w = open(QStringLiteral("mup15"));
        QVERIFY(w->updateMode());
        w = open(QStringLiteral("mup12"));
        chooseKey(w, QStringLiteral("2006"), kAgra, kPradhan);
        w->Command6->click();
        QCOMPARE(storedRows(QStringLiteral("nom_paper"), figureColumn).size(), 1);
    }

    // An empty save stores empty texts and zeros (the window checks nothing).
    void emptySaveStoresBlanks()
    {
        NOM_PAPER *w = open(QStringLiteral("mper1"));
        QVERIFY(w);
        w->Combo4->setListIndex(-1);
        w->Command6->click();
        QCOMPARE(forms::shownTexts().last(), QStringLiteral("Record Saved"));
        QCOMPARE(storedRows(QStringLiteral("nom_paper"), figureColumn),
                 (QList<QStringList>{{"1", "", "", "", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                      "0", "0", "0", ""}}));
    }

    // After any update item, each entry item opens its window for entry.
    void entryItemAfterAnUpdateItemOpensForEntry_data()
    {
        QTest::addColumn<QString>("update");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::newRow("Performa-1 after 4(1)") << "mup41"
                                               << "mper1"
                                               << "NOM_PAPER";
        QTest::newRow("Performa-1(2) after 1(2)") << "mup12"
                                                  << "mper12"
                                                  << "NOM_PAPER";
        QTest::newRow("Performa-1(1) after 1(1)") << "mup11"
                                                  << "mper11"
                                                  << "Per11";
        QTest::newRow("Performa-2(3) after 3") << "mup3"
                                               << "mpeer23"
                                               << "NOM_PAPER";
        QTest::newRow("Performa-2(1)-A after 2(1)-A") << "mpu21a"
                                                      << "mp21a"
                                                      << "NOM_DET";
        QTest::newRow("Performa-3(4) after 3(4)") << "mup34"
                                                  << "mnp34"
                                                  << "Performa34";
    }
    void entryItemAfterAnUpdateItemOpensForEntry()
    {
        QFETCH(QString, update);
        QFETCH(QString, item);
        QFETCH(QString, name);
        triggerAction(update);
        triggerAction(item);
        auto *w = qobject_cast<returns_1_3::ReturnForm *>(window(name));
        QVERIFY(w);
        QVERIFY(!w->updateMode());
        const bool yearInCombo1 = name == "NOM_DET" || name == "Performa34";
        QCOMPARE(w->findChild<forms::ComboBox *>(yearInCombo1 ? "Combo1" : "Combo4")->listCount(),
                 6); // the fixed years
    }

    // The focus opens where the tab order starts: the year box.
    void focusOpensInTheYearBox_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("year");
        QTest::newRow("Performa-1") << "mper1"
                                    << "NOM_PAPER"
                                    << "Combo4";
        QTest::newRow("Performa-1(1)") << "mper11"
                                       << "Per11"
                                       << "Combo4";
        QTest::newRow("Performa-2(1)-A") << "mp21a"
                                         << "NOM_DET"
                                         << "Combo1";
        QTest::newRow("Performa-3") << "mfp3"
                                    << "Perform3"
                                    << "Combo4";
        QTest::newRow("Performa-3, update") << "mup3"
                                            << "Perform3"
                                            << "Combo4";
        QTest::newRow("Performa-3(1)") << "mper31"
                                       << "Performa3"
                                       << "Combo4";
        QTest::newRow("Performa-3(2)") << "mper32"
                                       << "Performa3"
                                       << "Combo4";
        QTest::newRow("Performa-3(3)") << "mper33"
                                       << "Performa3"
                                       << "Combo4";
        QTest::newRow("Performa-3(1), update") << "mnuper31"
                                               << "Performa3"
                                               << "Combo4";
        QTest::newRow("Performa-3(3), update") << "mnuper33"
                                               << "Performa3"
                                               << "Combo4";
    }
    void focusOpensInTheYearBox()
    {
        QFETCH(QString, item);
        QFETCH(QString, name);
        QFETCH(QString, year);
        triggerAction(item);
        forms::Form *w = window(name);
        QVERIFY(w);
        activate();
        QTRY_VERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), year);
        QCOMPARE(forms::controlOf(QApplication::focusWidget())->form(), w);
    }

    // A count that is not wholly a number, or that no column can hold exactly, is refused with
    // a message naming the box in every window of returns 1 to 3; nothing is written and the
    // box keeps what was typed.
    void figureThatCannotBeStoredIsRefused_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Performa-1 infinite") << "mper1"
                                             << "NOM_PAPER"
                                             << "Text2"
                                             << "nom_paper"
                                             << "1e999";
        QTest::newRow("Performa-1 thousands separator") << "mper1"
                                                        << "NOM_PAPER"
                                                        << "Text2"
                                                        << "nom_paper"
                                                        << "1,234";
        QTest::newRow("Performa-1(1) 17 digits") << "mper11"
                                                 << "Per11"
                                                 << "Text11"
                                                 << "PER11"
                                                 << "12345678901234567";
        QTest::newRow("Performa-3 letters after digits") << "mfp3"
                                                         << "Perform3"
                                                         << "Text1"
                                                         << "Performa3"
                                                         << "12abc";
        QTest::newRow("Performa-3(1) infinite") << "mper31"
                                                << "Performa3"
                                                << "Text14"
                                                << "Performa3"
                                                << "1e999";
    }
    void figureThatCannotBeStoredIsRefused()
    {
        QFETCH(QString, item);
        QFETCH(QString, name);
        QFETCH(QString, box);
        QFETCH(QString, table);
        QFETCH(QString, typed);
        triggerAction(item);
        forms::Form *w = window(name);
        QVERIFY(w);
        activate();
        auto *figure = w->findChild<forms::TextBox *>(box);
        QVERIFY(figure && figure->isVisibleTo(w));
        type(figure, typed);
        forms::clearShownMessages();
        w->findChild<forms::CommandButton *>(QStringLiteral("Command6"))->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        const QString message = forms::shownTexts().first();
        QVERIFY2(message.startsWith(QStringLiteral("Record not saved: Box ")) &&
                     message.contains("\"" + typed + "\""),
                 qPrintable(message));
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt(), 0);
        QCOMPARE(figure->text(), typed); // kept to be put right
    }

    // Return 1(1): the purpose item only shows; the row carries the block. The update item
    // replaces the row of year, block, post and district; the reset empties the block box.
    void saleOfPapersByBlock()
    {
        triggerAction(QStringLiteral("mper11"));
        auto *w = static_cast<Per11 *>(window(QStringLiteral("Per11")));
        QVERIFY(w);
        activate();
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Nomination Paper Details "));
        QCOMPARE(w->Combo3->listCount(), 1);
        QCOMPARE(w->Combo3->list(0), QStringLiteral("funsZ'ku i=ksa dh fcØh"));
        QCOMPARE(w->Combo2->listCount(), 0);
        chooseKey(w, QStringLiteral("2006"), kAgra, kPradhan);
        QCOMPARE(w->Combo2->listCount(), 2);
        QCOMPARE(w->Combo2->text(), QStringLiteral("cjkSyh"));
        typeCounts(w, {"8", "1", "2"});
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QCOMPARE(storedRows(QStringLiteral("PER11"), figureColumn),
                 (QList<QStringList>{{"1", kAgra, "cjkSyh", kPradhan, "8", "1", "2", "0", "0", "0",
                                      "0", "0", "1", "3", "0", "3", "2006"}}));
        QCOMPARE(storedRows(QStringLiteral("nom_paper"), figureColumn).size(), 0);
        QCOMPARE(w->Combo2->listCount(), 0);
        QCOMPARE(w->Combo2->text(), QString());
        QCOMPARE(w->Combo4->text(), QStringLiteral("2005"));

        triggerAction(QStringLiteral("mup11"));
        w = static_cast<Per11 *>(window(QStringLiteral("Per11")));
        QVERIFY(w && w->updateMode());
        activate();
        chooseKey(w, QStringLiteral("2006"), kAgra, kPradhan);
        QCOMPARE(texts(w).mid(0, 3), (QStringList{"8", "1", "2"}));
        type(w->Text[0], "9");
        w->Command6->click();
        const QList<QStringList> rows = storedRows(QStringLiteral("PER11"), figureColumn);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].mid(0, 5), (QStringList{"2", kAgra, "cjkSyh", kPradhan, "9"}));
    }

    // The block list is rebuilt from the district each time the box gets the focus, emptying
    // the choice; a block name may hold an apostrophe (a letter in the glyph encoding).
    void blockListFollowsTheDistrict()
    {
        triggerAction(QStringLiteral("mper11"));
        auto *w = static_cast<Per11 *>(window(QStringLiteral("Per11")));
        QVERIFY(w);
        activate();
        choose(w->Combo1, kAgra);
        w->Combo2->setFocus();
        QTRY_COMPARE(w->Combo2->listCount(), 2);
        w->Combo2->setListIndex(1);
        choose(w->Combo1, QStringLiteral("eFkqjk"));
        QCOMPARE(w->Combo2->text(), QStringLiteral("cksn")); // kept until the box gets the focus
        w->Combo2->setFocus();
        QTRY_COMPARE(w->Combo2->listCount(), 1);
        QCOMPARE(w->Combo2->text(), QString());
        QCOMPARE(w->Combo2->list(0), QStringLiteral("dks'k"));
    }

    // Tab runs through the choice boxes and the typed counts; the computed totals take no focus.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("order");
        const QStringList counts{"Text1", "Text2", "Text3",  "Text4",    "Text5",    "Text6",
                                 "Text7", "Text8", "Text11", "Command6", "Command2", "Command1"};
        QTest::newRow("NOM_PAPER")
            << "mper1"
            << "NOM_PAPER" << QStringList{"Combo4", "Combo3", "Combo1", "Combo6"} + counts;
        QTest::newRow("Per11") << "mper11"
                               << "Per11"
                               << QStringList{"Combo4", "Combo3", "Combo1", "Combo2", "Combo6"} +
                                      counts;
    }
    void tabOrder()
    {
        QFETCH(QString, item);
        QFETCH(QString, name);
        QFETCH(QStringList, order);
        triggerAction(item);
        forms::Form *w = window(name);
        QVERIFY(w);
        activate();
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

    // Close and the title bar both show the backdrop; the next item loads the window afresh.
    void closeShowsTheBackdrop()
    {
        NOM_PAPER *w = open(QStringLiteral("mper1"));
        QVERIFY(w);
        type(w->Text[0], "4");
        w->Command1->click();
        QVERIFY(!window(QStringLiteral("NOM_PAPER")));
        QVERIFY(shell::first_visible());
        w = open(QStringLiteral("mper1"));
        QCOMPARE(w->Text[0]->text(), QString());
        w->close();
        QVERIFY(shell::first_visible());
    }
};

QTEST_MAIN(TestReturnWindows)
#include "tst_return_windows.moc"
