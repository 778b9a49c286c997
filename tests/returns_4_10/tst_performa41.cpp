// The return 4(1) window driven through its menu items: the lists of entry and update mode,
// the body-kind flag, the remarks filter, entry and update saves with their row numbers, a
// refused update that keeps the stored rows, the mode kept from the load, report and close.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "returns_4_10/performa41.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "tests/common/guitestbase.h"

using returns_4_10::Performa41;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kMathura = QStringLiteral("eFkqjk");
const QString kBlock = QStringLiteral("cksn");
const QString kThreeTier = QStringLiteral("f«kLrjh; iapk;r");
const QString kUrban = QStringLiteral("ukxj fudk;");

const QString kTable = QStringLiteral("Performa41");
// The columns read as numbers: the number and the counts.
bool figureColumn(int c)
{
    return c == 0 || (c >= 4 && c <= 12);
}

void storeRow(int sno, const QString &yr, const QString &dnm, const QString &tnm,
              const QString &city, int first)
{
    db::execute(QStringLiteral("INSERT INTO Performa41 VALUES (?,?,?,?,?,0,?,0,0,0,0,0,0,?,?)"),
                {sno, yr, dnm, tnm, first, first, QStringLiteral("old"), city});
}

} // namespace

class TestPerforma41 : public GuiTestBase
{
    Q_OBJECT

    Performa41 *open(const QString &item)
    {
        triggerAction(item);
        auto *w = static_cast<Performa41 *>(window(QStringLiteral("Performa41")));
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
        box->setFocus(); // the district and block boxes refill when they get the focus
        box->setText(text);
    }
    // Year, district, block and kind picked, then the focus into the first figure.
    static void chooseKey(Performa41 *w, const QString &year, const QString &district,
                          const QString &block, const QString &kind)
    {
        choose(w->Combo1, year);
        choose(w->Combo2, district);
        choose(w->Combo3, block);
        choose(w->Combo4, kind);
        w->Text1->setFocus();
    }
    static QStringList figures(Performa41 *w)
    {
        return {w->Text1->text(), w->Text2->text(), w->Text3->text(), w->Text4->text(),
                w->Text5->text(), w->Text6->text(), w->Text8->text()};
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

    // Entry: the fixed lists with nothing picked, the districts of Dist and the blocks of the
    // district picked, the remarks filtered on leaving, a save numbered count + 1 that says
    // "Record Saved" and empties the window; the same key again adds a second row.
    void entrySaves()
    {
        Performa41 *w = open(QStringLiteral("mfp41"));
        QVERIFY(w);
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Performa-4(1)"));
        QCOMPARE(items(w->Combo1), (QStringList{"2005", "2006", "2007", "2008", "2009", "2010"}));
        QCOMPARE(w->Combo1->text(), QString());
        QCOMPARE(items(w->Combo4), (QStringList{kThreeTier, kUrban}));

        w->Combo2->setFocus();
        QCOMPARE(items(w->Combo2), (QStringList{kAgra, kMathura}));
        choose(w->Combo2, kMathura);
        w->Combo3->setFocus();
        QCOMPARE(items(w->Combo3), QStringList{QStringLiteral("dks'k")});
        // No district picked: no blocks (not those of the district looked up before).
        w->Combo2->setFocus();
        w->Combo3->setFocus();
        QCOMPARE(w->Combo3->listCount(), 0);

        storeRow(1, "2005", kAgra, kBlock, "N", 1);
        chooseKey(w, "2007", kAgra, kBlock, kUrban);
        QCOMPARE(w->cityFlag(), QStringLiteral("Y"));
        const QStringList typed{"1 2", "", "1.5", "1", "2.5", "1"};
        forms::TextBox *boxes[] = {w->Text1, w->Text2, w->Text3, w->Text4, w->Text5, w->Text6};
        for (int i = 0; i < 6; ++i)
            type(boxes[i], typed[i]);
        type(w->Text8, QStringLiteral("dk'k"));
        w->Command6->setFocus(); // the remarks lose the focus
        QCOMPARE(w->Text8->text(), QStringLiteral("dk“k"));

        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QCOMPARE(storedRows(kTable, figureColumn).last(),
                 (QStringList{"2", "2007", kAgra, kBlock, "12", "0", "12", "1.5", "1", "2.5", "2.5",
                              "1", "4", QStringLiteral("dk“k"), "Y"}));
        QCOMPARE(figures(w), QStringList(7));
        QCOMPARE(w->Combo1->text(), QString());
        QCOMPARE(w->Combo2->listCount(), 0);
        QCOMPARE(w->Combo3->listCount(), 0);

        // Same key again: a second row; the kind kept from before the reset.
        chooseKey(w, "2007", kAgra, kBlock, QString());
        QCOMPARE(w->cityFlag(), QStringLiteral("Y"));
        w->Command6->click();
        QCOMPARE(storedRows(kTable, figureColumn).size(), 3);
        QCOMPARE(storedRows(kTable, figureColumn).last().mid(0, 5),
                 (QStringList{"3", "2007", kAgra, kBlock, "0"}));
    }

    // Update: no districts without a year; the districts and blocks stored for the year; the
    // row of the key loaded when Text1 gets the focus, not again over typed changes; the save
    // replaces every row of the key by one numbered count + 1 (taken before the delete).
    void updateReplaces()
    {
        storeRow(1, "2007", kAgra, kBlock, "N", 10);
        storeRow(2, "2007", kAgra, kBlock, "Y", 20);
        storeRow(3, "2007", kAgra, kBlock, "N", 30); // a duplicate of the first key
        storeRow(4, "2006", kMathura, QStringLiteral("dks'k"), "N", 40);
        Performa41 *w = open(QStringLiteral("mup41"));
        QVERIFY(w);
        w->Combo2->setFocus();
        QCOMPARE(w->Combo2->listCount(), 0);
        choose(w->Combo1, "2007");
        w->Combo2->setFocus();
        QCOMPARE(items(w->Combo2), QStringList{kAgra});
        choose(w->Combo2, kAgra);
        w->Combo3->setFocus();
        QCOMPARE(items(w->Combo3), QStringList{kBlock});

        chooseKey(w, "2007", kAgra, kBlock, kThreeTier);
        QCOMPARE(figures(w), (QStringList{"10", "0", "0", "0", "0", "0", "old"}));
        type(w->Text1, "99");
        type(w->Text8, "new");
        w->Text1->setFocus(); // back into Text1: what was typed stays
        QCOMPARE(w->Text1->text(), QStringLiteral("99"));
        QCOMPARE(w->Text8->text(), QStringLiteral("new"));
        type(w->Text1, "7");
        type(w->Text6, "2");

        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        const QList<QStringList> rows = storedRows(kTable, figureColumn);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).at(0), QStringLiteral("2")); // the other kind is untouched
        QCOMPARE(rows.last(), (QStringList{"5", "2007", kAgra, kBlock, "7", "0", "7", "0", "0", "0",
                                           "0", "2", "2", "new", "N"}));
    }

    // A figure that is not wholly a number, or not held exactly, is refused naming its box:
    // nothing is written and the boxes keep what was typed.
    void figureNotWhollyANumber_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("letters after digits") << 1 << "12xy";
        QTest::newRow("thousands separator") << 3 << "1,234";
        QTest::newRow("17 digits") << 2 << "12345678901234567";
    }
    void figureNotWhollyANumber()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        Performa41 *w = open(QStringLiteral("mfp41"));
        chooseKey(w, "2007", kAgra, kBlock, kThreeTier);
        forms::TextBox *boxes[] = {w->Text1, w->Text2, w->Text3, w->Text4, w->Text5, w->Text6};
        type(boxes[box - 1], text);
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY2(forms::shownTexts().first().startsWith(
                     QStringLiteral("Record not saved: Box %1: \"%2\"").arg(box).arg(text)),
                 qPrintable(forms::shownTexts().first()));
        QVERIFY(storedRows(kTable).isEmpty());
        QCOMPARE(boxes[box - 1]->text(), text);
        QCOMPARE(w->Combo3->text(), kBlock);
    }

    // A refused write says so and keeps the stored rows and the typed boxes; a pending total
    // too large for its column is refused before anything is written.
    void refusedUpdateKeepsRows()
    {
        storeRow(1, "2007", kAgra, kBlock, "N", 10);
        const QList<QStringList> before = storedRows(kTable, figureColumn);
        Performa41 *w = open(QStringLiteral("mup41"));
        chooseKey(w, "2007", kAgra, kBlock, kThreeTier);
        type(w->Text5, "40000");
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().startsWith(QStringLiteral("Record not saved: ")));
        QCOMPARE(storedRows(kTable, figureColumn), before);
        QCOMPARE(w->Text5->text(), QStringLiteral("40000"));

        TestDatabase::refuse(QStringLiteral("refuse"), QStringLiteral("INSERT"),
                             QStringLiteral("Performa41"), QStringLiteral("disk full"));
        type(w->Text5, "4");
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().contains(QStringLiteral("disk full")));
        QCOMPARE(storedRows(kTable, figureColumn), before);
        QCOMPARE(w->Combo3->text(), kBlock);
    }

    // The mode is the one the window was opened with: the entry item after the update item
    // opens it afresh in entry mode, which lists Dist and adds a row.
    void entryAfterUpdate()
    {
        storeRow(1, "2007", kAgra, kBlock, "N", 10);
        Performa41 *w = open(QStringLiteral("mup41"));
        QVERIFY(w->updateMode());
        shell::mode = QStringLiteral("rep"); // another window's flag does not move it
        QVERIFY(w->updateMode());
        w = open(QStringLiteral("mfp41"));
        QVERIFY(!w->updateMode());
        w->Combo2->setFocus();
        QCOMPARE(items(w->Combo2), (QStringList{kAgra, kMathura}));
        chooseKey(w, "2007", kAgra, kBlock, kThreeTier);
        QCOMPARE(w->Text1->text(), QString()); // entry mode loads nothing
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QCOMPARE(storedRows(kTable, figureColumn).size(), 2);
    }

    // Returning to the district box empties its choice; the block box keeps its item. A kind
    // picked after Text1 had the focus counts only once Text1 gets it again.
    void focusRules()
    {
        Performa41 *w = open(QStringLiteral("mfp41"));
        chooseKey(w, "2007", kAgra, kBlock, kThreeTier);
        QCOMPARE(w->cityFlag(), QStringLiteral("N"));
        w->Combo2->setFocus();
        QCOMPARE(w->Combo2->text(), QString());
        QCOMPARE(w->Combo3->text(), kBlock);
        choose(w->Combo2, kAgra);
        choose(w->Combo4, kUrban);
        w->Command6->setFocus();
        w->Command6->click();
        QCOMPARE(storedRows(kTable, figureColumn).last().last(), QStringLiteral("N"));
    }

    // Report: pcode "41" and the print choice window, the entry window stays open; close
    // shows the backdrop.
    void reportAndClose()
    {
        Performa41 *w = open(QStringLiteral("mfp41"));
        w->Command2->click();
        QCOMPARE(shell::pcode, QStringLiteral("41"));
        QVERIFY(window(QStringLiteral("Per4_frm")));
        QVERIFY(window(QStringLiteral("Performa41")));
        QVERIFY(!shell::first_visible());
        w->Command1->click();
        QTRY_VERIFY(!window(QStringLiteral("Performa41")));
        QVERIFY(shell::first_visible());
    }
};

QTEST_MAIN(TestPerforma41)
#include "tst_performa41.moc"
