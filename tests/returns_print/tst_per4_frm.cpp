// Printing returns 4(1), 4(2), 5 and 6: the choice window's lists, the print of the chosen
// group into the report of the return, a print again while the report is open, two reports at
// once, and failing queries that keep the window and open no report.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "platform/forms/msgbox.h"
#include "platform/glyph/glyph.h"
#include "returns_print/dataenvironment.h"
#include "returns_print/datareport.h"
#include "returns_print/per4_frm.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "tests/common/guitestbase.h"

#include <QFontMetricsF>
#include <QMdiArea>
#include <QRegularExpression>

using namespace returns_print;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kMeerut = QStringLiteral("esjB");
const QString kThreeTier = QString::fromUtf8(kThreeTierItem);
const QString kUrban = QString::fromUtf8(kUrbanItem);

// One return 4(1) row; its nine figures are base, base+1, ... base+8.
void store41(const QString &yr, const QString &dnm, const QString &tnm, int base,
             const QString &city)
{
    QVariantList v{1, yr, dnm, tnm};
    for (int i = 0; i < 9; ++i)
        v << base + i;
    v << QStringLiteral("rem ") + tnm << city;
    db::Statement s(
        QStringLiteral("INSERT INTO Performa41 VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    for (const QVariant &x : v)
        s.bind(x);
    s.exec();
}

void store42(const QString &yr, const QString &dnm, const QString &enm, const QString &city)
{
    db::execute(QStringLiteral("INSERT INTO Performa42 VALUES (1,?,?,?,'des','pnm','discp',"
                               "'act','rem',?)"),
                {yr, dnm, enm, city});
}

void store5(const QString &yr, const QString &dnm, const QString &note, const QString &city)
{
    db::execute(QStringLiteral("INSERT INTO Performa5 VALUES (1,?,?,'nm','min',?,?,'rem',?)"),
                {yr, dnm, note, note, city});
}

// A note of 255 letters in the glyph encoding: words of a statement of an irregularity.
QString longNote()
{
    const QStringList words = {"fuokZpu",  "vfu;ferrk", "ds",    "laca/k", "esa",
                               "ftyk",     "vf/kdkjh",  "}kjk",  "dh",     "xbZ",
                               "dk;Zokgh", "ernku",     "dsUnz", "ij",     "izi«k"};
    QString note;
    for (int i = 0; note.size() < 255; ++i)
        note += (note.isEmpty() ? QString() : QStringLiteral(" ")) + words.at(i % words.size());
    note.truncate(255);
    if (note.endsWith(QLatin1Char(' ')))
        note.back() = QLatin1Char('k');
    return note;
}

void store6(const QString &yr, const QString &dnm, int poly, const QString &city)
{
    db::execute(QStringLiteral("INSERT INTO Performa6 VALUES (1,?,?,?,2,3,40,35,'r',?)"),
                {yr, dnm, poly, city});
}

} // namespace

class TestPer4Frm : public GuiTestBase
{
    Q_OBJECT

    Per4_frm *open(const QString &item)
    {
        triggerAction(item);
        auto *w = static_cast<Per4_frm *>(window(QStringLiteral("Per4_frm")));
        if (w)
            activate();
        return w;
    }
    // Picks a district, a body kind and a year the way a user does: focus, then the text.
    static void choose(Per4_frm *w, const QString &dnm, const QString &kind, const QString &yr)
    {
        w->Combo1->setFocus();
        w->Combo1->setText(dnm);
        w->Combo3->setFocus();
        w->Combo3->setText(kind);
        w->Combo4->setFocus();
        w->Combo4->setText(yr);
    }
    // Prints and gives the report window, which must be open.
    DataReport *print(Per4_frm *w, const QString &report)
    {
        w->Command1->setFocus();
        w->Command1->click();
        DataReport *r = openDataReport(report);
        return r;
    }

private slots:
    void initTestCase()
    {
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init() { GuiTestBase::init(); }
    void cleanup() { GuiTestBase::cleanup(); }

    // The lists: districts of the return's own table at load, the two body kinds on every
    // focus, the years of the district and kind; a district of the other kind has none.
    void lists()
    {
        store41("2005", kAgra, "b1", 1, "N");
        store41("2006", kAgra, "b1", 1, "N");
        store41("2007", kAgra, "b1", 1, "Y");
        store41("2005", kMeerut, "b2", 1, "Y");
        Per4_frm *w = open("mrp41");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Performa-4(1)(2) & 5 ....."));
        QStringList districts = items(w->Combo1);
        districts.sort();
        QCOMPARE(districts, QStringList({kMeerut, kAgra})); // in the database's order, sorted here
        w->Combo3->setFocus();
        w->Combo1->setFocus();
        w->Combo3->setFocus();
        QCOMPARE(items(w->Combo3), QStringList({kThreeTier, kUrban}));
        choose(w, kAgra, kThreeTier, QString());
        QCOMPARE(items(w->Combo4), QStringList({"2005", "2006"}));
        QCOMPARE(w->city_flag, QStringLiteral("N"));
        choose(w, kMeerut, "typed", QString());
        QCOMPARE(items(w->Combo4), QStringList());
        choose(w, kMeerut, kUrban, QString());
        QCOMPARE(items(w->Combo4), QStringList({"2005"}));
    }

    // Return 4(1): the key line, one row per stored row of the year, district and kind (none
    // of another), the nine sums; the window unloads, the report comes up titled with the
    // return; closing it closes the result and shows the backdrop.
    void printsReturn41()
    {
        store41("2005", kAgra, "b1", 1, "N");
        store41("2005", kAgra, "b2", 10, "N");
        store41("2005", kAgra, "b3", 100, "Y");
        store41("2006", kAgra, "b4", 1000, "N");
        store41("2005", kMeerut, "b5", 1000, "N");
        Per4_frm *w = open("mrp41");
        QVERIFY(!shell::first_visible());
        choose(w, kAgra, kThreeTier, " 2005 ");
        DataReport *r = print(w, "Can_Det_Rep41");
        QVERIFY(r);
        QTRY_VERIFY(!window("Per4_frm"));
        QCOMPARE(r->windowTitle(), QStringLiteral("Performa-4(1)"));
        QCOMPARE(r->CRViewer1->errorText(), QString());
        const report::PageModel &m = r->CRViewer1->pageModel();
        QCOMPARE(texts(m, "DistCaption"), QStringList({QStringLiteral("tuin dk uke&")}));
        QCOMPARE(texts(m, "dnm"), QStringList({kAgra}));
        QCOMPARE(texts(m, "rem"), QStringList({"rem b1", "rem b2"}));
        QCOMPARE(texts(m, "dist_comp"), QStringList({"1", "10"}));
        QCOMPARE(texts(m, "tot3"), QStringList({"9", "18"}));
        const QStringList fields = {"dist_comp",   "st_comp",   "tot1",
                                    "s_dist_comp", "s_st_comp", "tot2",
                                    "r_dist_comp", "r_st_comp", "tot3"};
        for (int i = 0; i < fields.size(); ++i)
            QCOMPARE(texts(m, "Total_" + fields.at(i)), QStringList({QString::number(11 + 2 * i)}));
        QCOMPARE(texts(m, "TotalCaption"), QStringList({";ksx"}));
        QCOMPARE(texts(m, "Column1"), QStringList()); // serial and place print empty
        QCOMPARE(texts(m, "ColumnNo12"), QStringList({"12"}));
        QVERIFY(Dn().isOpen("Per41_Grouping"));
        QVERIFY(!shell::first_visible());
        r->unload();
        QTRY_VERIFY(!openDataReport("Can_Det_Rep41"));
        QVERIFY(!Dn().isOpen("Per41_Grouping"));
        QVERIFY(shell::first_visible());
    }

    // The body kind printed is the one in the box at the print, not the one the year list was
    // made for.
    void bodyKindAtPrint()
    {
        store41("2005", kAgra, "rural", 1, "N");
        store41("2005", kAgra, "urban", 1, "Y");
        Per4_frm *w = open("mrp41");
        choose(w, kAgra, kThreeTier, "2005");
        w->Combo3->setFocus();
        w->Combo3->setText(kUrban);
        DataReport *r = print(w, "Can_Det_Rep41");
        QVERIFY(r);
        QCOMPARE(texts(r->CRViewer1->pageModel(), "rem"), QStringList({"rem urban"}));
    }

    // A choice that matches nothing (a district typed with a leading blank) shows the report
    // with no group: title and heading, no key line, no rows.
    void choiceMatchingNothing()
    {
        store41("2005", kAgra, "b1", 1, "N");
        Per4_frm *w = open("mrp41");
        choose(w, " " + kAgra, kThreeTier, "2005");
        DataReport *r = print(w, "Can_Det_Rep41");
        QVERIFY(r);
        const report::PageModel &m = r->CRViewer1->pageModel();
        QCOMPARE(m.pages.size(), 1);
        QCOMPARE(texts(m, "Title").size(), 1);
        QCOMPARE(texts(m, "Heading").size(), 1);
        QCOMPARE(texts(m, "dnm"), QStringList());
        QCOMPARE(texts(m, "rem"), QStringList());
    }

    // Printing again while the report is open: the same window shows the new choice and comes
    // forward.
    void printAgainWhileOpen()
    {
        store41("2005", kAgra, "b1", 1, "N");
        store41("2006", kMeerut, "b2", 1, "N");
        Per4_frm *w = open("mrp41");
        choose(w, kAgra, kThreeTier, "2005");
        DataReport *first = print(w, "Can_Det_Rep41");
        QVERIFY(first);
        QTRY_VERIFY(!window("Per4_frm"));
        w = open("mrp6"); // another window in front
        w->unload();
        w = open("mrp41");
        choose(w, kMeerut, kThreeTier, "2006");
        DataReport *again = print(w, "Can_Det_Rep41");
        QCOMPARE(again, first);
        QCOMPARE(texts(again->CRViewer1->pageModel(), "dnm"), QStringList({kMeerut}));
        QCOMPARE(texts(again->CRViewer1->pageModel(), "rem"), QStringList({"rem b2"}));
        QTRY_COMPARE(main()->mdiArea()->activeSubWindow(), again->subWindow());
    }

    // Two reports open at once each keep their rows, also when one of them closes.
    void twoReportsAtOnce()
    {
        store41("2005", kAgra, "b1", 1, "N");
        store42("2005", kAgra, "official", "N");
        Per4_frm *w = open("mrp41");
        choose(w, kAgra, kThreeTier, "2005");
        DataReport *r41 = print(w, "Can_Det_Rep41");
        w = open("mrp42");
        choose(w, kAgra, kThreeTier, "2005");
        DataReport *r42 = print(w, "Can_Det_Rep42");
        QVERIFY(r41 && r42 && r41 != r42);
        QCOMPARE(texts(r42->CRViewer1->pageModel(), "enm"), QStringList({"official"}));
        r42->unload();
        QTRY_VERIFY(!openDataReport("Can_Det_Rep42"));
        QVERIFY(Dn().isOpen("Per41_Grouping"));
        QCOMPARE(texts(r41->CRViewer1->pageModel(), "rem"), QStringList({"rem b1"}));
    }

    // Return 6: no serial column, the fixed poll caption in column 1 of every row, five sums.
    void printsReturn6()
    {
        store6("2005", kAgra, 4, "N");
        store6("2005", kAgra, 6, "N");
        Per4_frm *w = open("mrp6");
        choose(w, kAgra, kThreeTier, "2005");
        DataReport *r = print(w, "Can_Det_Rep6");
        QVERIFY(r);
        QCOMPARE(r->windowTitle(), QStringLiteral("Performa-6"));
        const report::PageModel &m = r->CRViewer1->pageModel();
        QCOMPARE(texts(m, "Heading1"), QStringList({"fuokZpu"}));
        const QString poll = QStringLiteral("f«kLrjh; iapk;r lkekU; 2005");
        QCOMPARE(texts(m, "Column1"), QStringList({poll, poll}));
        QCOMPARE(texts(m, "poly"), QStringList({"4", "6"}));
        QCOMPARE(texts(m, "Total_poly"), QStringList({"10"}));
        QCOMPARE(texts(m, "Total_exp_can"), QStringList({"70"}));
        QCOMPARE(texts(m, "Total_rem"), QStringList());
    }

    // A long note wraps in its column in its own size, never cut or set below 8 pt: every
    // word is printed, each line inside the column's rules; the row grows to hold it, its rules
    // with it, and a row that no longer fits its page starts the next.
    void longNotesWrapInTheirColumns_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QList<int>>("columns"); // of the fields, numbered from 1
        QTest::newRow("4(2)") << "mrp42"
                              << "Can_Det_Rep42" << QStringList{"discp", "act"} << QList<int>{5, 6};
        QTest::newRow("5") << "mrp5"
                           << "Can_Det_Rep5" << QStringList{"comp", "act"} << QList<int>{4, 5};
    }
    void longNotesWrapInTheirColumns()
    {
        QFETCH(QString, item);
        QFETCH(QString, report);
        QFETCH(QStringList, fields);
        QFETCH(QList<int>, columns);
        const QString note = longNote();
        QCOMPARE(note.size(), 255);
        const int rows = 6;
        for (int i = 0; i < rows; ++i) {
            if (item == QLatin1String("mrp42"))
                db::execute(QStringLiteral("INSERT INTO Performa42 VALUES (1,'2005',?,'enm',"
                                           "'des','pnm',?,?,'rem','N')"),
                            {kAgra, note, note});
            else
                store5("2005", kAgra, note, "N");
        }
        Per4_frm *w = open(item);
        choose(w, kAgra, kThreeTier, "2005");
        DataReport *r = print(w, report);
        QVERIFY(r);
        const report::PageModel &m = r->CRViewer1->pageModel();
        QVERIFY(m.pages.size() > 1);
        const double pageFoot = m.pageSize.height() - 1000; // the bottom margin
        const QStringList words =
            glyph::toUnicode(note).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        int cells = 0;
        for (const report::Page &page : m.pages) {
            for (const report::TextItem &t : page.texts) {
                QVERIFY2(t.text.isEmpty() || t.font.size >= 8, qPrintable(t.name));
                const int k = int(fields.indexOf(t.name));
                if (k < 0)
                    continue;
                ++cells;
                QCOMPARE(t.lines.join(QLatin1Char(' '))
                             .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts),
                         words);
                const QFontMetricsF metrics(report::printFont(t.font));
                for (const QString &line : t.lines)
                    QVERIFY(metrics.horizontalAdvance(line) <= t.rect.width());
                QVERIFY(t.lineHeight * double(t.lines.size()) <= t.rect.height() + 0.5);
                QVERIFY(t.rect.bottom() <= pageFoot);
                // The column's rules stand either side of the cell and run its full height;
                // the rule under the row lies below it.
                bool left = false, right = false, under = false;
                for (const report::LineItem &l : page.lines) {
                    const QLineF &g = l.line;
                    const bool spans = g.y1() <= t.rect.top() && g.y2() >= t.rect.bottom();
                    if (l.name == QStringLiteral("GridRule%1").arg(columns.at(k)) && spans &&
                        g.x1() < t.rect.left())
                        left = true;
                    if (l.name == QStringLiteral("GridRule%1").arg(columns.at(k) + 1) && spans &&
                        g.x1() > t.rect.right())
                        right = true;
                    if (l.name == QLatin1String("GridRuleUnder") && g.y1() >= t.rect.bottom() &&
                        g.y1() <= t.rect.bottom() + 100)
                        under = true;
                }
                QVERIFY2(left && right && under, qPrintable(t.name));
            }
        }
        QCOMPARE(cells, rows * int(fields.size()));
    }

    // Shown for another return, the open window loads afresh for it.
    void reinitialisesForAnotherReturn()
    {
        store41("2005", kAgra, "b1", 1, "N");
        store42("2005", kMeerut, "official", "N");
        Per4_frm *w = open("mrp41");
        QCOMPARE(items(w->Combo1), QStringList({kAgra}));
        w = open("mrp42");
        QCOMPARE(w->variant(), QStringLiteral("42"));
        QCOMPARE(items(w->Combo1), QStringList({kMeerut}));
        choose(w, kMeerut, kThreeTier, "2005");
        QVERIFY(print(w, "Can_Det_Rep42"));
        QVERIFY(!openDataReport("Can_Det_Rep41"));
    }

    // A failing list query or command: the database's message, the window stays open and no
    // report opens.
    void failingQueries()
    {
        store42("2005", kAgra, "official", "N");
        Per4_frm *w = open("mrp42");
        db::execute(QStringLiteral("DROP TABLE Performa42"));
        forms::queueAnswer(forms::vbOK);
        choose(w, kAgra, kThreeTier, "2005");
        QVERIFY(
            forms::shownTexts().last().contains(QStringLiteral("Performa42"), Qt::CaseInsensitive));
        forms::queueAnswer(forms::vbOK);
        w->Command1->click();
        QVERIFY(
            forms::shownTexts().last().contains(QStringLiteral("Performa42"), Qt::CaseInsensitive));
        QCOMPARE(forms::shownTexts().size(), 2);
        QVERIFY(window("Per4_frm"));
        QVERIFY(!openDataReport("Can_Det_Rep42"));
        QVERIFY(!Dn().isOpen("Per42_Grouping"));

        // A load whose district list fails says so; the window opens with an empty list.
        w->unload();
        db::execute(QStringLiteral("DROP TABLE Performa6"));
        forms::queueAnswer(forms::vbOK);
        w = open("mrp6");
        QVERIFY(w);
        QVERIFY(
            forms::shownTexts().last().contains(QStringLiteral("Performa6"), Qt::CaseInsensitive));
        QCOMPARE(w->Combo1->listCount(), 0);
    }

    // The report buttons of the entry windows open the window for their return.
    void reportButtons_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("code");
        QTest::newRow("4(1)") << "mfp41"
                              << "Performa41"
                              << "41";
        QTest::newRow("4(2)") << "mfp42"
                              << "Performa42"
                              << "42";
        QTest::newRow("5") << "mfp5"
                           << "Performa5"
                           << "5";
        QTest::newRow("6") << "mfp6"
                           << "Performa6"
                           << "6";
    }
    void reportButtons()
    {
        QFETCH(QString, item);
        QFETCH(QString, entry);
        QFETCH(QString, code);
        triggerAction(item);
        auto *button = control<forms::CommandButton>(entry, "Command2");
        QVERIFY(button);
        button->click();
        auto *w = static_cast<Per4_frm *>(window("Per4_frm"));
        QVERIFY(w);
        QCOMPARE(w->variant(), code);
    }
};

QTEST_MAIN(TestPer4Frm)
#include "tst_per4_frm.moc"
