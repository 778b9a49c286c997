// The return 10 window driven through its menu items: one row per year and district, loaded in
// update mode when Text1 gets the focus and replaced by the save; the disposed-of count must be
// a number, and a save that cannot be stored says so and keeps the stored row.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "returns_4_10/performa10.h"
#include "returns_4_10/typedfigures.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "tests/common/guitestbase.h"

using returns_4_10::Performa10;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kMathura = QStringLiteral("eFkqjk");

const QString kTable = QStringLiteral("Performa10");

void storeRow(int sno, const QString &year, const QString &district, const QString &acc, int solve)
{
    db::execute(QStringLiteral("INSERT INTO Performa10 VALUES (?,?,?,?,?,'1','old')"),
                {sno, year, district, acc, solve});
}

} // namespace

class TestPerforma10 : public GuiTestBase
{
    Q_OBJECT

    Performa10 *open(const QString &item)
    {
        triggerAction(item);
        auto *w = static_cast<Performa10 *>(window(QStringLiteral("Performa10")));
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
    static QStringList boxes(Performa10 *w)
    {
        return {w->Text1->text(), w->Text2->text(), w->Text3->text(), w->Text4->text()};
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
    }
    void cleanup() { GuiTestBase::cleanup(); }

    // Entry: every district listed, the four boxes stored with an apostrophe in any box (a
    // count box included) turned into “ on leaving; empty case and outstanding counts are
    // stored as empty texts; the window resets after the save.
    void entrySaves()
    {
        storeRow(1, "2006", kMathura, "3", 2);
        Performa10 *w = open(QStringLiteral("mfp10"));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Performa-10"));
        QCOMPARE(items(w->Combo1), (QStringList{"2005", "2006", "2007", "2008", "2009", "2010"}));
        QCOMPARE(w->Combo1->text(), QString());
        w->Combo2->setFocus();
        QCOMPARE(items(w->Combo2), (QStringList{kAgra, kMathura}));
        choose(w->Combo1, "2007");
        choose(w->Combo2, kAgra);
        type(w->Text1, "5'");
        type(w->Text2, " 3 ");
        type(w->Text3, "");
        type(w->Text4, "dk'k");
        w->Command6->setFocus();
        QCOMPARE(w->Text1->text(), QStringLiteral("5“"));
        QCOMPARE(w->Text4->text(), QStringLiteral("dk“k"));

        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QCOMPARE(storedRows(kTable).last(), (QStringList{"2", "2007", kAgra, QStringLiteral("5“"),
                                                         "3", "", QStringLiteral("dk“k")}));
        QCOMPARE(boxes(w), (QStringList{"", "", "", ""}));
        QCOMPARE(w->Combo2->listCount(), 0);

        // The same year and district again: entry mode adds a second row.
        choose(w->Combo1, "2007");
        choose(w->Combo2, kAgra);
        type(w->Text2, "1");
        w->Command6->click();
        QCOMPARE(storedRows(kTable).size(), 3);
    }

    // Update: the districts with rows of the year; Text1 loads the first row of the year and
    // district, and keeps what was typed when entered again; the save replaces both rows of the key
    // by one numbered count + 1 (counted before the delete) and leaves other districts alone.
    void updateReplaces()
    {
        storeRow(1, "2007", kAgra, "10", 4);
        storeRow(2, "2007", kAgra, "20", 5); // a second row of the same key
        storeRow(3, "2006", kMathura, "30", 6);
        Performa10 *w = open(QStringLiteral("mup10"));
        QVERIFY(w);
        w->Combo2->setFocus();
        QCOMPARE(w->Combo2->listCount(), 0); // no year picked
        choose(w->Combo1, "2007");
        w->Combo2->setFocus();
        QCOMPARE(items(w->Combo2), QStringList{kAgra});
        choose(w->Combo2, kAgra);
        w->Text1->setFocus();
        QCOMPARE(boxes(w), (QStringList{"10", "4", "1", "old"}));
        type(w->Text2, "9");
        w->Text1->setFocus(); // the row shown: what was typed stays
        QCOMPARE(w->Text2->text(), QStringLiteral("9"));
        type(w->Text2, "7");
        type(w->Text4, "new");

        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        const QList<QStringList> rows = storedRows(kTable);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first().at(2), kMathura);
        QCOMPARE(rows.last(), (QStringList{"4", "2007", kAgra, "10", "7", "1", "new"}));
    }

    // A disposed-of count that is not a number is refused with a message: nothing is added,
    // an update keeps the stored row, and the typed boxes stay for another try.
    void figureNotANumber_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("solve");
        QTest::newRow("entry, empty") << "mfp10"
                                      << "";
        QTest::newRow("entry, text") << "mfp10"
                                     << "abc";
        QTest::newRow("update, comma") << "mup10"
                                       << "1,5";
        QTest::newRow("update, empty") << "mup10"
                                       << "";
    }
    void figureNotANumber()
    {
        QFETCH(QString, item);
        QFETCH(QString, solve);
        storeRow(1, "2007", kAgra, "10", 4);
        const QList<QStringList> before = storedRows(kTable);
        Performa10 *w = open(item);
        choose(w->Combo1, "2007");
        choose(w->Combo2, kAgra);
        w->Text1->setFocus();
        type(w->Text2, solve);
        type(w->Text4, "typed");
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().startsWith(QStringLiteral("Record not saved: ")));
        QCOMPARE(storedRows(kTable), before);
        QCOMPARE(w->Text4->text(), QStringLiteral("typed"));
    }

    // The figure rule itself: plain numbers with blanks, sign, point and exponent.
    void typedFigure_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("whole") << " 12 " << QVariant(qint64(12));
        QTest::newRow("signed") << "-3" << QVariant(qint64(-3));
        QTest::newRow("fraction") << "2.5" << QVariant(2.5);
        QTest::newRow("point first") << ".5" << QVariant(0.5);
        QTest::newRow("exponent") << "1e3" << QVariant(qint64(1000));
        QTest::newRow("empty") << "" << QVariant();
        QTest::newRow("blank") << "  " << QVariant();
        QTest::newRow("inner blank") << "1 2" << QVariant();
        QTest::newRow("two points") << "1.2.3" << QVariant();
        QTest::newRow("hex") << "&H10" << QVariant();
        QTest::newRow("infinite") << "1e999" << QVariant();
    }
    void typedFigure()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, value);
        if (!value.isValid()) {
            QVERIFY_THROWS_EXCEPTION(db::Error, returns_4_10::typedFigure(text, "Box 2"));
            return;
        }
        QCOMPARE(returns_4_10::typedFigure(text, "Box 2"), value);
    }

    // Report: pcode "10" and the print choice window, the entry window stays open; close
    // shows the backdrop.
    void reportAndClose()
    {
        Performa10 *w = open(QStringLiteral("mfp10"));
        w->Command2->click();
        QCOMPARE(shell::pcode, QStringLiteral("10"));
        QVERIFY(window(QStringLiteral("Per7_rep")));
        QVERIFY(window(QStringLiteral("Performa10")));
        QVERIFY(!shell::first_visible());
        w->Command1->click();
        QTRY_VERIFY(!window(QStringLiteral("Performa10")));
        QVERIFY(shell::first_visible());
    }
};

QTEST_MAIN(TestPerforma10)
#include "tst_performa10.moc"
