// The return 7 window driven through its menu items: lists filled at load by mode, the block
// list rebuilt at each focus, the row loaded when the post list is left, saves that leave the
// screen as it is, figures that must be numbers, and the report button that closes the window.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "returns_4_10/performa7.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "tests/common/guitestbase.h"

using returns_4_10::Performa7;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kMathura = QStringLiteral("eFkqjk");
const QString kBlock = QStringLiteral("fcpiqjh");
const QString kOther = QStringLiteral("vNusjk");

const QString kTable = QStringLiteral("Performa7");

void storeRow(int sno, const QString &year, const QString &block, const QString &post, int first)
{
    db::execute(QStringLiteral("INSERT INTO Performa7 VALUES (?,?,'vkxjk',?,?,?,2,3,4,5,6,7,8)"),
                {sno, year, block, post, first});
}

} // namespace

class TestPerforma7 : public GuiTestBase
{
    Q_OBJECT

    Performa7 *open(const QString &item)
    {
        triggerAction(item);
        auto *w = static_cast<Performa7 *>(window(QStringLiteral("Performa7")));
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
    static void chooseKey(Performa7 *w, const QString &year, const QString &block,
                          const QString &post)
    {
        choose(w->Combo1, year);
        choose(w->Combo2, kAgra);
        choose(w->Combo4, block);
        choose(w->Combo3, post);
    }
    static QStringList figures(Performa7 *w)
    {
        return {w->Text1->text(), w->Text2->text(), w->Text3->text(), w->Text4->text(),
                w->Text5->text(), w->Text6->text(), w->Text7->text(), w->Text8->text()};
    }
    static void typeFigures(Performa7 *w, const QStringList &values)
    {
        forms::TextBox *boxes[] = {w->Text1, w->Text2, w->Text3, w->Text4,
                                   w->Text5, w->Text6, w->Text7, w->Text8};
        for (int i = 0; i < 8; ++i)
            type(boxes[i], values.at(i));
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
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (1, 5, ?), (2, 5, ?), (1, 12, 'x')"),
                    {kBlock, kOther});
        db::execute(QStringLiteral("DELETE FROM seat"));
        db::execute(QStringLiteral("INSERT INTO seat VALUES (1, 'iz/kku'), (2, 'lnL;')"));
    }
    void cleanup() { GuiTestBase::cleanup(); }

    // Entry: "2005" shown, every district and post listed at load; the block list follows the
    // district at each focus (none without one); the district keeps its choice on focus; a
    // save stores the row, says "Record Saved" and leaves the screen; saving again adds a row.
    void entrySaves()
    {
        Performa7 *w = open(QStringLiteral("mfper7"));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Performa7"));
        QCOMPARE(w->Combo1->text(), QStringLiteral("2005"));
        QCOMPARE(items(w->Combo2), (QStringList{kAgra, kMathura}));
        QCOMPARE(items(w->Combo3), (QStringList{"iz/kku", "lnL;"}));
        w->Combo4->setFocus();
        QCOMPARE(w->Combo4->listCount(), 0);
        choose(w->Combo2, kAgra);
        w->Combo4->setFocus();
        QCOMPARE(items(w->Combo4), (QStringList{kBlock, kOther}));
        w->Combo2->setFocus();
        QCOMPARE(w->Combo2->text(), kAgra);
        choose(w->Combo4, kBlock);
        choose(w->Combo3, "lnL;");
        typeFigures(w, {"10", "2500.50", "8", "4000", "2", "1000", "6", " 3000 "});

        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QCOMPARE(storedRows(kTable),
                 (QList<QStringList>{{"1", "2005", kAgra, kBlock, "lnL;", "10", "2500.5", "8",
                                      "4000", "2", "1000", "6", "3000"}}));
        QCOMPARE(w->Combo4->text(), kBlock);
        QCOMPARE(w->Text8->text(), QStringLiteral(" 3000 "));
        w->Command6->click();
        QCOMPARE(storedRows(kTable).size(), 2);
        QCOMPARE(storedRows(kTable).last().first(), QStringLiteral("2"));
    }

    // Update: only the stored years, nothing picked; the districts of the year, once each
    // however often the list gets the focus; the district's blocks then the stored ones; the
    // posts stored for the block; leaving the post list loads the row of the block chosen,
    // not again over typed changes; the save replaces it, numbered count + 1, screen unchanged.
    void updateReplaces()
    {
        storeRow(1, "2007", kBlock, "lnL;", 11);
        storeRow(2, "2007", kOther, "lnL;", 22);
        storeRow(3, "2008", kBlock, "iz/kku", 33);
        Performa7 *w = open(QStringLiteral("muper7"));
        QVERIFY(w);
        QCOMPARE(items(w->Combo1), (QStringList{"2007", "2008"}));
        QCOMPARE(w->Combo1->text(), QString());
        QCOMPARE(w->Combo3->listCount(), 0);
        choose(w->Combo1, "2007");
        w->Combo2->setFocus();
        w->Command1->setFocus();
        w->Combo2->setFocus();
        QCOMPARE(items(w->Combo2), QStringList{kAgra});
        choose(w->Combo2, kAgra);
        w->Combo4->setFocus();
        QCOMPARE(items(w->Combo4), (QStringList{kBlock, kOther, kBlock, kOther}));
        choose(w->Combo4, kOther);
        w->Combo3->setFocus();
        QCOMPARE(items(w->Combo3), QStringList{"lnL;"});
        w->Combo3->setText("lnL;");
        w->Text1->setFocus();
        QCOMPARE(figures(w), (QStringList{"22", "2", "3", "4", "5", "6", "7", "8"}));
        type(w->Text1, "99");
        w->Combo3->setFocus(); // the list is refilled and its choice lost
        w->Text1->setFocus();
        QCOMPARE(w->Text1->text(), QStringLiteral("99")); // no post: nothing loaded
        choose(w->Combo3, "lnL;");
        w->Text1->setFocus();
        QCOMPARE(w->Text1->text(), QStringLiteral("99")); // the post shown: what was typed stays
        type(w->Text8, "80");

        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        const QList<QStringList> rows = storedRows(kTable);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).at(5), QStringLiteral("11")); // the other block is untouched
        QCOMPARE(rows.last(), (QStringList{"4", "2007", kAgra, kOther, "lnL;", "99", "2", "3", "4",
                                           "5", "6", "7", "80"}));
        QCOMPARE(w->Text8->text(), QStringLiteral("80"));
    }

    // A figure that is empty, not a number or not held exactly is refused with a message
    // naming its box: nothing is added, an update keeps the stored row, and the screen keeps
    // what was typed.
    void figureNotANumber_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("entry, empty") << "mfper7" << 0 << "";
        QTest::newRow("entry, comma") << "mfper7" << 7 << "1,000";
        QTest::newRow("update, text") << "muper7" << 3 << "abc";
        QTest::newRow("update, empty") << "muper7" << 5 << "";
        QTest::newRow("update, 17 digits") << "muper7" << 2 << "12345678901234567";
    }
    void figureNotANumber()
    {
        QFETCH(QString, item);
        QFETCH(int, box);
        QFETCH(QString, text);
        storeRow(1, "2007", kBlock, "lnL;", 11);
        const QList<QStringList> before = storedRows(kTable);
        Performa7 *w = open(item);
        chooseKey(w, "2007", kBlock, "lnL;");
        QStringList values{"1", "2", "3", "4", "5", "6", "7", "8"};
        values[box] = text;
        typeFigures(w, values);
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY2(forms::shownTexts().first().startsWith(
                     QStringLiteral("Record not saved: Box %1").arg(box + 1)),
                 qPrintable(forms::shownTexts().first()));
        QCOMPARE(storedRows(kTable), before);
        QCOMPARE(figures(w), values);
    }

    // Report: the window closes (the backdrop shows), pcode is "7" and the print choice
    // window opens; the menu opens the entry window afresh.
    void reportClosesWindow()
    {
        Performa7 *w = open(QStringLiteral("mfper7"));
        choose(w->Combo1, "2009");
        w->Command2->click();
        QTRY_VERIFY(!window(QStringLiteral("Performa7")));
        QCOMPARE(shell::pcode, QStringLiteral("7"));
        QVERIFY(window(QStringLiteral("Per7_rep")));
        w = open(QStringLiteral("mfper7"));
        QCOMPARE(w->Combo1->text(), QStringLiteral("2005"));
    }
};

QTEST_MAIN(TestPerforma7)
#include "tst_performa7.moc"
