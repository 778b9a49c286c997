// The returns 3(1) to 3(3) window and the urban return 3 window driven through their menu
// items: the layout of each return, entry saves, the computed figures, update by loading a row
// and replacing it, a refused update, flags that name none of their returns, the tab order.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "returns_1_3/perform3.h"
#include "returns_1_3/performa3.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/registry.h"
#include "tests/common/guitestbase.h"

#include <QApplication>

using returns_1_3::Perform3;
using returns_1_3::Performa3;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kBlock = QStringLiteral("cjkSyh");
const QString kGram = QStringLiteral("xzke'k"); // an apostrophe is a letter in the encoding

const QString kTable = QStringLiteral("Performa3");
// The columns read as numbers (by their shortest decimal text).
bool figureColumn(int c)
{
    return c == 0 || (c >= 6 && c <= 17);
}

// The figure boxes the window has, in column order.
QStringList boxTexts(returns_1_3::Return3Form *w)
{
    QStringList out;
    for (forms::TextBox *b :
         {w->Text1, w->Text2, w->Text14, w->Text13, w->Text3, w->Text4, w->Text5, w->Text6,
          w->Text7, w->Text8, w->Text10, w->Text9, w->Text12, w->Text11}) {
        if (b)
            out << b->text();
    }
    return out;
}

} // namespace

class TestReturn3Windows : public GuiTestBase
{
    Q_OBJECT

    Performa3 *open(const QString &item)
    {
        triggerAction(item);
        auto *w = static_cast<Performa3 *>(window(QStringLiteral("Performa3")));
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
    // Picks year, group of posts, district, block and (3(1)) gram panchayat, then moves on to
    // the electors, as a user does before typing the figures.
    static void chooseKey(Performa3 *w, const QString &year, const QString &gram = kGram)
    {
        choose(w->Combo4, year);
        choose(w->Combo3, w->Combo3->list(0));
        choose(w->Combo1, kAgra);
        choose(w->Combo2, kBlock);
        if (w->variant() == QLatin1String("31"))
            choose(w->Combo6, gram);
        w->Text1->setFocus();
    }
    // Types the figures of the visible boxes in tab order.
    static void typeFigures(Performa3 *w, const QStringList &figures)
    {
        int i = 0;
        for (forms::TextBox *b : {w->Text1, w->Text2, w->Text14, w->Text13, w->Text3, w->Text4,
                                  w->Text5, w->Text6, w->Text7, w->Text8}) {
            if (!b->isHidden() && i < figures.size())
                type(b, figures[i++]);
        }
    }

    // A 3(3) return of 2006 entered (electors 90), then the update item opened and that row
    // loaded; none when any step fails.
    Performa3 *updateOfAStoredThreeThree()
    {
        Performa3 *w = open(QStringLiteral("mper33"));
        if (!w || w->variant() != QLatin1String("33"))
            return nullptr;
        chooseKey(w, QStringLiteral("2006"));
        typeFigures(w, {"90", "3", "45", "5"});
        w->Command6->click();
        w = open(QStringLiteral("mnuper33"));
        if (!w || !w->updateMode())
            return nullptr;
        chooseKey(w, QStringLiteral("2006"));
        return w->Text1->text() == QLatin1String("90") ? w : nullptr;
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
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (3, 5, 'cjkSyh'), (1, 12, 'cksn')"));
        db::execute(QStringLiteral("INSERT INTO Grampan VALUES (5, 3, 1, 'xzke''k', 'N'), "
                                   "(5, 3, 2, 'nwljk', 'N'), (5, 3, 3, 'uxj', 'Y'), "
                                   "(5, 3, 4, 'uxj nks', 'Y')"));
    }
    void cleanup() { GuiTestBase::cleanup(); }

    // Each entry item lays the window out for its return, offers its group of posts, and a
    // save stores the return's row (zeros, blanks and "0" where it has no box), says "Record
    // Saved" and resets the window.
    void entrySaves_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("headCaption");
        QTest::addColumn<QStringList>("figures");
        // gnm, tot_vot .. per_vot_pra; the blank gnm of a return without a gram panchayat is
        // stored without trailing blanks, as every text
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("3(1)") << "mper31" << QStringList{} << "iz/kku xzke iapk;r"
                              << QStringList{"600", "300", "10",  "1",  "400",
                                             "200", "500", "250", "25", "20"}
                              << QStringList{kGram, "600", "300", "10",    "1",
                                             "400", "200", "500", "250",   "25",
                                             "20",  "375", "480", "66.67", "83.33"};
        QTest::newRow("3(2)") << "mper32" << QStringList{"Combo6", "Label1", "Text2",  "Text4",
                                                         "Text6",  "Label4", "Label9", "Label10"}
                              << "iz/kku ftyk iapk;r"
                              << QStringList{"800", "12", "2", "5", "1", "3", "1"}
                              << QStringList{"",  "800", "0", "12", "2", "5",    "0",   "1",
                                             "0", "3",   "1", "2",  "0", "0.62", "0.12"};
        QTest::newRow("3(3)") << "mper33"
                              << QStringList{"Combo6", "Text2",  "Text4",   "Text6",  "Text5",
                                             "Text8",  "Text9",  "Text11",  "Text13", "Label3",
                                             "Label5", "Label6", "Label12", "Label21"}
                              << "iz/kku xzke iapk;r" // as designed: the label is hidden
                              << QStringList{"90", "3", "45", "5"}
                              << QStringList{"",  "90", "0", "3",  "0", "45", "0", "0",
                                             "0", "5",  "0", "40", "0", "50", "0"};
    }
    void entrySaves()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, hidden);
        QFETCH(QString, headCaption);
        QFETCH(QStringList, figures);
        QFETCH(QStringList, stored);
        Performa3 *w = open(item);
        QVERIFY(w);
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Performa Details for-3(1,2,3)"));
        QCOMPARE(w->Combo3->listCount(), 1);
        QCOMPARE(w->Combo3->list(0), returns_1_3::groupOfPosts(w->variant()));
        QCOMPARE(w->Combo4->text(), QStringLiteral("2005"));
        QCOMPARE(w->Combo1->listCount(), 2);
        for (const QString &name : hidden)
            QVERIFY2(w->findChild<QWidget *>(name)->isHidden(), qPrintable(name));
        QVERIFY(!w->Text1->isHidden() && !w->Text3->isHidden() && !w->Text12->isHidden());
        QCOMPARE(w->Label5->caption(), headCaption);

        chooseKey(w, QStringLiteral("2007"));
        if (w->variant() == QLatin1String("31"))
            QCOMPARE(w->Combo6->listCount(), 2); // the gram panchayats, not the urban body
        typeFigures(w, figures);
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        const QList<QStringList> rows = storedRows(kTable, figureColumn);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].mid(0, 4), (QStringList{"1", "2007", kAgra, kBlock}));
        QCOMPARE(rows[0][4], stored[0]);
        QCOMPARE(rows[0][5], w->Combo3->list(0));
        QCOMPARE(rows[0].mid(6, 14), stored.mid(1));
        QCOMPARE(rows[0][20], QStringLiteral("N"));
        // Reset for the next row.
        QCOMPARE(w->Combo4->text(), QStringLiteral("2005"));
        QCOMPARE(w->Combo3->text(), QString());
        QCOMPARE(w->Combo2->listCount(), 0);
        QCOMPARE(boxTexts(w), QStringList(14));
        QTRY_VERIFY(w->Combo3->hasFocus());
    }

    // The invalid votes drive the computed boxes; electors and votes cast do not. With no
    // electors the percentage keeps its text while the valid votes follow.
    void computedFigures()
    {
        Performa3 *w = open(QStringLiteral("mper31"));
        QVERIFY(w);
        type(w->Text12, "old");
        type(w->Text3, "400");
        type(w->Text7, "25");
        QCOMPARE(w->Text10->text(), QStringLiteral("375"));
        QCOMPARE(w->Text12->text(), QStringLiteral("old"));
        type(w->Text1, "600");
        type(w->Text3, "450");
        QCOMPARE(w->Text10->text(), QStringLiteral("375"));
        type(w->Text7, "30");
        QCOMPARE(w->Text10->text(), QStringLiteral("420"));
        QCOMPARE(w->Text12->text(), QStringLiteral("75"));
        type(w->Text5, "5");
        type(w->Text8, "1");
        QCOMPARE(w->Text9->text(), QStringLiteral("4"));
        QCOMPARE(w->Text11->text(), QStringLiteral("0.83"));
        type(w->Text10, "7"); // editable, and saved as shown
        chooseKey(w, QStringLiteral("2006"));
        w->Command6->click();
        QCOMPARE(storedRows(kTable, figureColumn)[0][16], QStringLiteral("7"));
    }

    // Update 3(1): the district list holds only districts with rural rows; leaving the gram
    // panchayat box loads the stored row over what was typed (the stored valid votes and
    // percentages, not recomputed ones); the save counts before its delete and replaces every
    // row of the loaded key, also when the key was changed after the load.
    void updateReplacesTheLoadedRow()
    {
        Performa3 *w = open(QStringLiteral("mper31"));
        QVERIFY(w);
        for (int i = 0; i < 2; ++i) { // the same key twice in entry mode
            chooseKey(w, QStringLiteral("2006"));
            typeFigures(w, {"600", "300", "10", "1", "400", "200", "500", "250", "25", "20"});
            w->Command6->click();
        }
        chooseKey(w, QStringLiteral("2007"));
        w->Command6->click();
        db::execute(QStringLiteral("UPDATE Performa3 SET val_vot_mem = 999, per_vot_mem = 'x'"));
        db::execute(QStringLiteral("INSERT INTO Performa3 (sno, dnm, city) VALUES "
                                   "(9, 'eFkqjk', 'Y')")); // an urban row
        QCOMPARE(storedRows(kTable, figureColumn).size(), 4);

        w = open(QStringLiteral("mnuper31"));
        QVERIFY(w && w->updateMode());
        w->Combo1->setFocus();
        QCOMPARE(w->Combo1->listCount(), 1);
        QCOMPARE(w->Combo1->list(0), kAgra);
        type(w->Text1, "1");
        chooseKey(w, QStringLiteral("2006"));
        QCOMPARE(boxTexts(w), (QStringList{"600", "300", "10", "1", "400", "200", "500", "250",
                                           "25", "20", "999", "480", "x", "83.33"}));
        choose(w->Combo4, QStringLiteral("2008")); // key changed after the load
        type(w->Text1, "700");
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QList<QStringList> rows = storedRows(kTable, figureColumn);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0][1], QStringLiteral("2007"));
        QCOMPARE(rows[1][20], QStringLiteral("Y"));
        QCOMPARE(rows[2].mid(0, 7),
                 (QStringList{"5", "2008", kAgra, kBlock, kGram, w->Combo3->list(0), "700"}));
        QCOMPARE(rows[2].mid(16, 4), (QStringList{"999", "480", "x", "83.33"}));
        QVERIFY(!w->loadedKey());

        // With the group of posts left unpicked (no row load since that save) nothing is
        // stored: no row without its group, and the row saved last stays.
        choose(w->Combo4, QStringLiteral("2008"));
        choose(w->Combo1, kAgra);
        choose(w->Combo2, kBlock);
        choose(w->Combo6, kGram);
        type(w->Text1, "5");
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{returns_1_3::noChoiceText()});
        QCOMPARE(storedRows(kTable, figureColumn), rows);
        QTRY_COMPARE(focusedControl(), QStringLiteral("Combo3"));
    }

    // 3(2) and 3(3) load on leaving the block box; the update deletes the rows of its own
    // return only (a 3(1) row of the same block stays).
    void updateOfTheBlockReturns()
    {
        Performa3 *w = open(QStringLiteral("mper31"));
        chooseKey(w, QStringLiteral("2006"));
        typeFigures(w, {"11"});
        w->Command6->click();
        w = updateOfAStoredThreeThree();
        QVERIFY(w);
        QCOMPARE(w->Text12->text(), QStringLiteral("50"));
        QCOMPARE(w->Text5->text(), QString()); // not a box of 3(3)
        type(w->Text1, "100");
        w->Command6->click();
        const QList<QStringList> rows = storedRows(kTable, figureColumn);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0][6], QStringLiteral("11"));
        QCOMPARE(rows[1].mid(0, 7), (QStringList{"3", "2006", kAgra, kBlock, "",
                                                 returns_1_3::groupOfPosts("33"), "100"}));
        QCOMPARE(rows[1][19], QStringLiteral("0"));
    }

    // The row shown stays the one its figures came from: a key read in between that finds no
    // row leaves the boxes as they are, and with the shown row's key on screen again the save
    // replaces that row (never a second row for it).
    void backToTheShownKeyReplacesItsRow()
    {
        Performa3 *w = updateOfAStoredThreeThree();
        QVERIFY(w);
        type(w->Text1, "100");
        choose(w->Combo4, QStringLiteral("2007"));
        choose(w->Combo2, kBlock);
        w->Text1->setFocus(); // leaving the block box reads 2007: no row
        QCOMPARE(w->Text1->text(), QStringLiteral("100"));
        choose(w->Combo4, QStringLiteral("2006"));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        const QList<QStringList> rows = storedRows(kTable, figureColumn);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].mid(1, 6),
                 (QStringList{"2006", kAgra, kBlock, "", returns_1_3::groupOfPosts("33"), "100"}));
    }

    // A refused update keeps the stored row and what was typed, and says why.
    void refusedUpdateLosesNothing()
    {
        Performa3 *w = open(QStringLiteral("mper32"));
        chooseKey(w, QStringLiteral("2009"));
        typeFigures(w, {"50"});
        w->Command6->click();
        TestDatabase::refuse(QStringLiteral("refuse"), QStringLiteral("INSERT"),
                             QStringLiteral("Performa3"), QStringLiteral("disk full"),
                             QStringLiteral("NEW.tot_vot = 99"));
        w = open(QStringLiteral("mnuper32"));
        chooseKey(w, QStringLiteral("2009"));
        QCOMPARE(w->Text1->text(), QStringLiteral("50"));
        type(w->Text1, "99");
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts()[0].contains(QStringLiteral("disk full")));
        QCOMPARE(storedRows(kTable, figureColumn).size(), 1);
        QCOMPARE(storedRows(kTable, figureColumn)[0][6], QStringLiteral("50"));
        QCOMPARE(w->Text1->text(), QStringLiteral("99"));
    }

    // Opened for flags that name none of its returns, a window saves nothing, says nothing
    // and resets itself.
    void flagsOfNoReturnSaveNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pcode");
        QTest::addColumn<QString>("mode");
        QTest::newRow("Performa3, pcode 34") << "Performa3"
                                             << "34"
                                             << "ad";
        QTest::newRow("Performa3, mode rep") << "Performa3"
                                             << "31"
                                             << "rep";
        QTest::newRow("Perform3, pcode 31") << "Perform3"
                                            << "31"
                                            << "ad";
        QTest::newRow("Perform3, no mode") << "Perform3"
                                           << "3"
                                           << "";
    }
    void flagsOfNoReturnSaveNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, pcode);
        QFETCH(QString, mode);
        shell::pcode = pcode;
        shell::mode = mode;
        shell::showWindow(name);
        auto *w = static_cast<returns_1_3::Return3Form *>(window(name));
        QVERIFY(w);
        type(w->Text1, "5");
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList());
        QCOMPARE(storedRows(kTable, figureColumn).size(), 0);
        QCOMPARE(w->Text1->text(), QString());
    }

    // The urban return: the description, the urban bodies of the block, no women's boxes;
    // computed figures on both sides; the row numbered after the rural rows too, with zeros
    // for the women and 'Y'. The entry item leaves the backdrop visible.
    void urbanEntry()
    {
        db::execute(QStringLiteral("INSERT INTO Performa3 (sno, city) VALUES (1, 'N'), (2, 'N')"));
        triggerAction(QStringLiteral("mfp3"));
        auto *w = static_cast<Perform3 *>(window(QStringLiteral("Perform3")));
        QVERIFY(w);
        activate();
        QVERIFY(shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Performa-3"));
        QVERIFY(!w->findChild<QWidget *>(QStringLiteral("Text2")));
        QCOMPARE(w->Label19->caption(), QStringLiteral("uxj izeq[k@v/;{k"));
        QCOMPARE(w->Label21->caption(), QStringLiteral("lHkkln@lnL;"));
        QCOMPARE(w->Combo3->listCount(), 1);
        QCOMPARE(w->Combo3->text(), QString());
        QCOMPARE(w->Combo4->text(), QStringLiteral("2005"));
        choose(w->Combo4, QStringLiteral("2008"));
        choose(w->Combo3, w->Combo3->list(0));
        choose(w->Combo1, kAgra);
        choose(w->Combo2, kBlock);
        w->Combo6->setFocus();
        QCOMPARE(w->Combo6->listCount(), 2);
        QCOMPARE(w->Combo6->list(0), QStringLiteral("uxj"));
        w->Combo6->setListIndex(1);
        for (auto [box, text] : {std::pair{w->Text1, "600"},
                                 {w->Text14, "1"},
                                 {w->Text13, "10"},
                                 {w->Text3, "400"},
                                 {w->Text5, "380"},
                                 {w->Text7, "25"},
                                 {w->Text8, "20"}})
            type(box, QString::fromLatin1(text));
        QCOMPARE(boxTexts(w), (QStringList{"600", "1", "10", "400", "380", "25", "20", "375", "360",
                                           "66.67", "63.33"}));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        const QStringList row = storedRows(kTable, figureColumn).last();
        QCOMPARE(
            row,
            (QStringList{"3",     "2008",  kAgra, kBlock, "uxj nks", returns_1_3::groupOfPosts("3"),
                         "600",   "0",     "1",   "10",   "400",     "0",
                         "380",   "0",     "25",  "20",   "375",     "360",
                         "66.67", "63.33", "Y"}));
        QCOMPARE(w->Combo4->text(), QStringLiteral("2005"));
        QCOMPARE(boxTexts(w), QStringList(11));
    }

    // Update: the lists come from the urban rows; the electors box shows the stored row each
    // time it gets the focus; the save replaces the row of the key the boxes show, and a row
    // of another urban body stays.
    void urbanUpdate()
    {
        const QString group = returns_1_3::groupOfPosts("3");
        for (const char *body : {"uxj", "uxj nks"})
            db::execute(QStringLiteral("INSERT INTO Performa3 VALUES (1, '2007', 'vkxjk', "
                                       "'cjkSyh', ?, ?, 600, 0, 1, 10, 400, 0, 380, 0, 25, 20, "
                                       "375, 360, '66.67', '63.33', 'Y')"),
                        {QString::fromUtf8(body), group});
        db::execute(QStringLiteral("INSERT INTO Performa3 (sno, yr, dnm, city) VALUES "
                                   "(3, '2009', 'eFkqjk', 'N')"));
        triggerAction(QStringLiteral("mup3"));
        auto *w = static_cast<Perform3 *>(window(QStringLiteral("Perform3")));
        QVERIFY(w && w->updateMode());
        activate();
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->Combo4->listCount(), 1);
        choose(w->Combo4, QStringLiteral("2007"));
        choose(w->Combo3, group);
        w->Combo1->setFocus();
        QCOMPARE(w->Combo1->listCount(), 1);
        w->Combo1->setListIndex(0);
        w->Combo2->setFocus();
        QCOMPARE(w->Combo2->listCount(), 1);
        w->Combo2->setListIndex(0);
        w->Combo6->setFocus();
        QCOMPARE(w->Combo6->listCount(), 2);
        w->Combo6->setText(QStringLiteral("uxj"));
        w->Text1->setFocus();
        QCOMPARE(boxTexts(w), (QStringList{"600", "1", "10", "400", "380", "25", "20", "375", "360",
                                           "66.67", "63.33"}));
        type(w->Text14, "9");
        w->Text1->setFocus(); // entering the electors again keeps what was typed
        QCOMPARE(w->Text14->text(), QStringLiteral("9"));
        type(w->Text14, "2");
        type(w->Text8, "30");
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        const QList<QStringList> rows = storedRows(kTable, figureColumn);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0][4], QStringLiteral("uxj nks"));
        QCOMPARE(rows[2].mid(0, 5), (QStringList{"4", "2007", kAgra, kBlock, "uxj"}));
        QCOMPARE(rows[2].mid(8, 2), (QStringList{"2", "10"}));
        QCOMPARE(rows[2].mid(15, 5), (QStringList{"30", "375", "350", "66.67", "63.33"}));
        QCOMPARE(w->Combo1->text(), kAgra); // kept across the reset of update mode
    }

    void tabOrder()
    {
        Performa3 *w = open(QStringLiteral("mper31"));
        QVERIFY(w);
        const QStringList order{"Combo4", "Combo3",   "Combo1",   "Combo2",  "Combo6", "Text1",
                                "Text2",  "Text14",   "Text13",   "Text3",   "Text4",  "Text5",
                                "Text6",  "Text7",    "Text8",    "Text10",  "Text9",  "Text12",
                                "Text11", "Command6", "Command2", "Command1"};
        w->Combo4->setFocus();
        QTRY_VERIFY(w->Combo4->hasFocus());
        QStringList visited;
        for (int i = 0; i < order.size(); ++i) {
            forms::Control *c = forms::controlOf(QApplication::focusWidget());
            visited << (c ? c->widget()->objectName() : QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, order);
    }
};

QTEST_MAIN(TestReturn3Windows)
#include "tst_return3_windows.moc"
