// Printing returns 7, 1(1), 9(1), 9(2) and 10: the choice window's lists and its block box by
// return, the print of the chosen group into each return's report (rows, sums, key line),
// a window shown for another return, a load that fails, and the entry windows' report buttons.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "platform/forms/msgbox.h"
#include "returns_print/dataenvironment.h"
#include "returns_print/datareport.h"
#include "returns_print/per7_rep.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "tests/common/guitestbase.h"

using namespace returns_print;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kMeerut = QStringLiteral("esjB");
const QString kBlockA = QStringLiteral("cpkSyh");
const QString kBlockB = QStringLiteral("Q.kh");

// One row of the return of that code, named by text, its figures base, base+1, ...
void storeRow(const QString &code, const QString &yr, const QString &dnm, const QString &tnm,
              const QString &text, int base)
{
    auto figures = [base](int n) {
        QVariantList v;
        for (int i = 0; i < n; ++i)
            v << base + i;
        return v;
    };
    QString sql;
    QVariantList v;
    if (code == "7") {
        sql = "INSERT INTO Performa7 VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)";
        v = QVariantList{1, yr, dnm, tnm, text} + figures(8);
    } else if (code == "11") {
        sql = "INSERT INTO PER11 VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
        v = QVariantList{1, dnm, tnm, text} + figures(12) + QVariantList{yr};
    } else if (code == "91") {
        sql = "INSERT INTO Performa91 VALUES (?,?,?,?,?,?,?,?)";
        v = QVariantList{1, yr, dnm, text} + figures(3) + QVariantList{"state " + text};
    } else if (code == "92") {
        sql = "INSERT INTO Performa92 VALUES (?,?,?,?,?,?)";
        v = {1, yr, dnm, text, QString::number(base), "kept at " + text};
    } else {
        sql = "INSERT INTO Performa10 VALUES (?,?,?,?,?,?,?)";
        v = {1, yr, dnm, QString::number(base + 2), base, "2", text};
    }
    db::Statement s(sql);
    for (const QVariant &x : v)
        s.bind(x);
    s.exec();
}

QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

} // namespace

class TestPer7Rep : public GuiTestBase
{
    Q_OBJECT

    Per7_rep *open(const QString &item)
    {
        triggerAction(item);
        auto *w = static_cast<Per7_rep *>(window(QStringLiteral("Per7_rep")));
        if (w)
            activate();
        return w;
    }
    // Picks the year, district and (when shown) block the way a user does: focus, then text.
    static void choose(Per7_rep *w, const QString &yr, const QString &dnm, const QString &tnm)
    {
        w->Combo1->setFocus();
        w->Combo1->setText(yr);
        w->Combo2->setFocus();
        w->Combo2->setText(dnm);
        if (w->Combo3->isVisible()) {
            w->Combo3->setFocus();
            w->Combo3->setText(tnm);
        }
    }
    DataReport *print(Per7_rep *w, const QString &report)
    {
        w->Command1->setFocus();
        w->Command1->click();
        return openDataReport(report);
    }

private slots:
    void initTestCase()
    {
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init() { GuiTestBase::init(); }
    void cleanup() { GuiTestBase::cleanup(); }

    // The years of the return's table; the districts of the chosen year; for 7 and 1(1) the
    // blocks of the year and district, each once however often the box is entered; for 9(1),
    // 9(2) and 10 no block box.
    void lists_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("byBlock");
        // clang-format off
        QTest::newRow("7") << "mrper7" << "7" << true;
        QTest::newRow("1(1)") << "mrp11" << "11" << true;
        QTest::newRow("9(1)") << "mrp91" << "91" << false;
        QTest::newRow("9(2)") << "mrp92" << "92" << false;
        QTest::newRow("10") << "mrp10" << "10" << false;
        // clang-format on
    }
    void lists()
    {
        QFETCH(QString, item);
        QFETCH(QString, code);
        QFETCH(bool, byBlock);
        storeRow(code, "2005", kAgra, kBlockA, "a", 1);
        storeRow(code, "2005", kAgra, kBlockA, "b", 1);
        storeRow(code, "2005", kAgra, kBlockB, "c", 1);
        storeRow(code, "2006", kMeerut, kBlockA, "d", 1);
        storeRow(code, "2007", kMeerut, kBlockB, "e", 1);
        Per7_rep *w = open(item);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Performa7....."));
        QCOMPARE(w->variant(), code);
        QCOMPARE(w->Combo3->isVisible(), byBlock);
        QCOMPARE(w->Label3->isVisible(), byBlock);
        QCOMPARE(sorted(items(w->Combo1)), QStringList({"2005", "2006", "2007"}));
        choose(w, "2006", QString(), QString());
        QCOMPARE(items(w->Combo2), QStringList({kMeerut}));
        choose(w, "2005", kAgra, QString());
        QCOMPARE(items(w->Combo2), QStringList({kAgra}));
        if (byBlock) {
            w->Combo1->setFocus(); // entered again: each block still once
            w->Combo3->setFocus();
            QCOMPARE(sorted(items(w->Combo3)), sorted({kBlockA, kBlockB}));
            choose(w, "2007", kAgra, QString());
            QCOMPARE(items(w->Combo3), QStringList());
        }
    }

    // Each return prints the rows of the chosen year, district (and block) and none other:
    // the key line, one detail line per row in stored order with the serial column empty, the
    // sums of the returns that have them; the report window is titled with the return, the
    // choice window unloads; closing the report closes its result and shows the backdrop.
    void prints_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("byBlock");
        QTest::addColumn<QString>("keyField");
        QTest::addColumn<QString>("textField");
        QTest::addColumn<QString>("numberField");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("total"); // the number field's sum; none where no totals
        // clang-format off
        QTest::newRow("7") << "mrper7" << "7" << "Can_Det_Rep7" << "Performa-7" << true
            << "dnm" << "snm" << "ret_amt" << QStringList{"8", "17"} << QStringList{"25"};
        QTest::newRow("1(1)") << "mrp11" << "11" << "Can_Det_Rep11" << "Performa-1(1)" << true
            << "DNM" << "SNM" << "TOTAL" << QStringList{"12", "21"} << QStringList{"33"};
        QTest::newRow("9(1)") << "mrp91" << "91" << "Can_Det_Rep91" << "Performa-9(1)" << false
            << "dnm" << "matnm" << "bal" << QStringList{"3", "12"} << QStringList{};
        QTest::newRow("9(2)") << "mrp92" << "92" << "Can_Det_Rep92" << "Performa-9(2)" << false
            << "dnm" << "mat" << "unit" << QStringList{"1", "10"} << QStringList{};
        QTest::newRow("10") << "mrp10" << "10" << "Can_Det_Rep10" << "Performa-10" << false
            << "dnm" << "rem" << "solve" << QStringList{"1", "10"} << QStringList{};
        // clang-format on
    }
    void prints()
    {
        QFETCH(QString, item);
        QFETCH(QString, code);
        QFETCH(QString, report);
        QFETCH(QString, caption);
        QFETCH(bool, byBlock);
        QFETCH(QString, keyField);
        QFETCH(QString, textField);
        QFETCH(QString, numberField);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, total);
        storeRow(code, "2005", kAgra, kBlockA, "first", 1);
        storeRow(code, "2006", kAgra, kBlockA, "other year", 100);
        storeRow(code, "2005", kMeerut, kBlockA, "other district", 100);
        storeRow(code, "2005", kAgra, kBlockA, "second", 10);
        if (byBlock)
            storeRow(code, "2005", kAgra, kBlockB, "other block", 100);
        Per7_rep *w = open(item);
        choose(w, "2005", kAgra, kBlockA);
        DataReport *r = print(w, report);
        QVERIFY(r);
        QTRY_VERIFY(!window("Per7_rep"));
        QCOMPARE(r->windowTitle(), caption);
        QCOMPARE(r->CRViewer1->errorText(), QString());
        const report::PageModel &m = r->CRViewer1->pageModel();
        QCOMPARE(texts(m, "Title"), QStringList({"f«kLrjh; iapk;r lkekU; fuokZpu&2005"}));
        QCOMPARE(texts(m, "Heading").size(), 1);
        QCOMPARE(texts(m, "DistCaption").size(), 1);
        QCOMPARE(texts(m, keyField), QStringList({kAgra}));
        QCOMPARE(texts(m, "BlockCaption").size(), byBlock ? 1 : 0);
        if (byBlock)
            QCOMPARE(texts(m, keyField == "DNM" ? "TNM" : "tnm"), QStringList({kBlockA}));
        QCOMPARE(texts(m, textField), QStringList({"first", "second"}));
        QCOMPARE(texts(m, numberField), numbers);
        QCOMPARE(texts(m, "Total_" + numberField), total);
        QCOMPARE(texts(m, "Signature"), QStringList({"ftyk fuokZpu vf/kdkjh"}));
        if (code != "10") { // the serial column is there and prints empty
            QCOMPARE(texts(m, "Heading1"), QStringList({"Ø- la-"}));
            QCOMPARE(texts(m, "Column1"), QStringList());
        }
        const QString member = r->dataMember();
        QVERIFY(Dn().isOpen(member));
        r->unload();
        QTRY_VERIFY(!openDataReport(report));
        QVERIFY(!Dn().isOpen(member));
        QVERIFY(shell::first_visible());
    }

    // Return 7 sums all eight figures; its total caption stands in the post column.
    void return7Totals()
    {
        storeRow("7", "2005", kAgra, kBlockA, "p1", 1);
        storeRow("7", "2005", kAgra, kBlockA, "p2", 10);
        Per7_rep *w = open("mrper7");
        choose(w, "2005", kAgra, kBlockA);
        DataReport *r = print(w, "Can_Det_Rep7");
        QVERIFY(r);
        const report::PageModel &m = r->CRViewer1->pageModel();
        const QStringList fields = {"sale_nom", "amt_sal_nom", "dep_nom", "dep_amt",
                                    "no_can",   "amt_can",     "ret_no",  "ret_amt"};
        for (int i = 0; i < fields.size(); ++i)
            QCOMPARE(texts(m, "Total_" + fields.at(i)), QStringList({QString::number(11 + 2 * i)}));
        QCOMPARE(texts(m, "TotalCaption"), QStringList({";ksx"}));
        QCOMPARE(texts(m, "ColumnNo10"), QStringList({"10"}));
        QCOMPARE(texts(m, "Span1"), QStringList({"okil dh tkus okyh izfrHkwfr"}));
    }

    // Return 10: no serial column; the poll named in column 1 of every line; a total line
    // with its caption and no figures.
    void return10()
    {
        storeRow("10", "2005", kAgra, QString(), "r1", 1);
        storeRow("10", "2005", kAgra, QString(), "r2", 5);
        Per7_rep *w = open("mrp10");
        choose(w, "2005", kAgra, QString());
        DataReport *r = print(w, "Can_Det_Rep10");
        QVERIFY(r);
        const report::PageModel &m = r->CRViewer1->pageModel();
        QCOMPARE(texts(m, "Heading1"), QStringList({"fuokZpu"}));
        const QString poll = QStringLiteral("f«kLrjh; iapk;r lkekU; 2005");
        QCOMPARE(texts(m, "Column1"), QStringList({poll, poll}));
        QCOMPARE(texts(m, "acc"), QStringList({"3", "7"}));
        QCOMPARE(texts(m, "remain"), QStringList({"2", "2"}));
        QCOMPARE(texts(m, "TotalCaption"), QStringList({";ksx"}));
        for (const QString &f : QStringList{"acc", "solve", "remain", "rem"})
            QCOMPARE(texts(m, "Total_" + f), QStringList());
        QCOMPARE(texts(m, "DistCaption"), QStringList({"tuin &"}));
    }

    // Return 9(1) and 10 print by year and district only: a block typed into the hidden box
    // changes nothing.
    void hiddenBlockIsNotPassed()
    {
        storeRow("91", "2005", kAgra, QString(), "lamp", 1);
        Per7_rep *w = open("mrp91");
        choose(w, "2005", kAgra, QString());
        w->Combo3->setText("typed");
        DataReport *r = print(w, "Can_Det_Rep91");
        QVERIFY(r);
        QCOMPARE(texts(r->CRViewer1->pageModel(), "matnm"), QStringList({"lamp"}));
    }

    // Shown for another return while open, the window loads afresh for it: the year list of
    // the new table and the block box of the new return.
    void reinitialisesForAnotherReturn()
    {
        storeRow("91", "2009", kAgra, QString(), "lamp", 1);
        storeRow("7", "2005", kAgra, kBlockA, "post", 1);
        Per7_rep *w = open("mrp91");
        QVERIFY(!w->Combo3->isVisible());
        QCOMPARE(items(w->Combo1), QStringList({"2009"}));
        w = open("mrper7");
        QCOMPARE(w->variant(), QStringLiteral("7"));
        QVERIFY(w->Combo3->isVisible());
        QCOMPARE(items(w->Combo1), QStringList({"2005"}));
        // The same return again only brings it forward, choices kept.
        w->Combo1->setText("2005");
        QCOMPARE(open("mrper7"), w);
        QCOMPARE(w->Combo1->text(), QStringLiteral("2005"));
    }

    // A load whose query fails says so and leaves the window open and usable; a failing
    // command keeps the window and opens no report.
    void failures()
    {
        db::execute(QStringLiteral("DROP TABLE Performa10"));
        forms::queueAnswer(forms::vbOK);
        Per7_rep *w = open("mrp10");
        QVERIFY(w);
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(
            forms::shownTexts().last().contains(QStringLiteral("Performa10"), Qt::CaseInsensitive));
        QCOMPARE(items(w->Combo1), QStringList());
        forms::queueAnswer(forms::vbOK);
        w->Command1->click();
        QCOMPARE(forms::shownTexts().size(), 2);
        QVERIFY(window("Per7_rep"));
        QVERIFY(!openDataReport("Can_Det_Rep10"));
    }

    // The report buttons of the entry windows open the window for their return; those of 9(1),
    // 9(2) and 10 leave the entry window open, that of 7 closes it first.
    void reportButtons_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("entryStays");
        // clang-format off
        QTest::newRow("7") << "mfper7" << "Performa7" << "7" << false;
        QTest::newRow("9(1)") << "mfp91" << "Performa91" << "91" << true;
        QTest::newRow("9(2)") << "mfp92" << "Performa92" << "92" << true;
        QTest::newRow("10") << "mfp10" << "Performa10" << "10" << true;
        // clang-format on
    }
    void reportButtons()
    {
        QFETCH(QString, item);
        QFETCH(QString, entry);
        QFETCH(QString, code);
        QFETCH(bool, entryStays);
        triggerAction(item);
        auto *button = control<forms::CommandButton>(entry, "Command2");
        QVERIFY(button);
        button->click();
        auto *w = static_cast<Per7_rep *>(window("Per7_rep"));
        QVERIFY(w);
        QCOMPARE(w->variant(), code);
        QCOMPARE(w->Combo3->isVisibleTo(w), code == "7");
        QTRY_COMPARE(window(entry) != nullptr, entryStays);
    }
};

QTEST_MAIN(TestPer7Rep)
#include "tst_per7_rep.moc"
