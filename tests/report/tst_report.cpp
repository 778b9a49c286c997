// The band-report engine: pagination with repeated headers, groups and totals, rules, empty and
// missing views, two-level data, definition errors, the viewer's paging and errors, PDF export.
#include "platform/db/db.h"
#include "platform/forms/msgbox.h"
#include "platform/report/heap.h"
#include "platform/report/report.h"
#include "platform/report/viewer.h"
#include "tests/common/testdatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace report;

namespace {

// One line of the polling list as a test writes it. The first four members are plain values; votes
// is a QVariant because the grouping test needs rows whose votes are null or a text such as "7x",
// which an int could not carry.
struct Row
{
    QString dnm;
    int sno;
    QString nm, cd;
    QVariant votes;
};

// The sample definition reads the view temp_sample over this table.
void makeView(const QList<Row> &rows)
{
    // The table is created without a check that it exists, so makeView can run once per database;
    // init gives each test a fresh one. The votes column is declared INTEGER, yet the grouping
    // test stores "7x" in it and expects that text back unchanged.
    db::execute(
        "CREATE TABLE sample_rows (dnm TEXT, sno INTEGER, nm TEXT, cd TEXT, votes INTEGER)");
    // One transaction holds the whole list, so the 2,000 rows of the pagination test cost one
    // commit and not one each.
    db::Transaction t;
    for (const Row &r : rows)
        db::execute("INSERT INTO sample_rows VALUES (?, ?, ?, ?, ?)",
                    {r.dnm, r.sno, r.nm, r.cd, r.votes});
    t.commit();
    db::recreateView("temp_sample", "SELECT * FROM sample_rows");
}

// Gives n rows that share one district and so form one group. The serial number runs from 1 to n,
// the code ends in the same number so that a printed row can be traced, and the votes repeat 1, 2,
// 3, 4, 5, 6, 0, which lets a test work out the sum for itself.
QList<Row> oneDistrict(int n)
{
    QList<Row> rows;
    for (int i = 1; i <= n; ++i)
        rows.append({"okjk.klh", i, "jke dqekj", QStringLiteral("01@02@%1").arg(i), i % 7});
    return rows;
}

// Joins the texts of one control across the pages, in page order, so a test can check that no row
// is lost or printed twice where a page breaks.
QStringList allTexts(const PageModel &m, const QString &name)
{
    QStringList out;
    for (const Page &p : m.pages)
        out += p.textsOf(name);
    return out;
}

// Finds the nth text of that name on the page, counting from 0. The name is tested first, so nth
// goes down only on a match: with nth 1 the first match lowers it to 0 and the second is returned.
// The pointer leads into the page's own list and is good only while that page lives; it is null
// when there are too few matches.
const TextItem *item(const Page &p, const QString &name, int nth = 0)
{
    for (const TextItem &t : p.texts)
        if (t.name == name && nth-- == 0)
            return &t;
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. The tests enter the engine at several depths: newReport with run reads
// the view, layoutPages takes rows built in memory, parseDefinition checks a definition alone, and
// the Viewer tests go through its buttons. They share nothing but the database in m_db, which also
// provides a folder for scratch files.
class TestReport : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestDatabase> m_db;

private slots:
    // Runs before every test and again before each data row, so tables and scratch files never
    // carry over. The _data slots run before it, when m_db is null, and so must not touch the
    // database or its folder.
    void init() { m_db = std::make_unique<TestDatabase>(); }
    void cleanup() { m_db.reset(); }

    // Memory freed after one page is kept for the next: freed blocks at the top of the heap stay
    // with the program, where the C library by default hands back all but 128 KB.
    void freedMemoryIsKeptForTheNextPage()
    {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
        // Has to come before the blocks are freed, because the C library decides during free
        // whether to give the top of the heap back to the system.
        report::keepFreedMemory();
        std::vector<void *> blocks;
        blocks.reserve(3 * 1024);          // below the blocks, so that they are freed into the top
        for (int i = 0; i < 3 * 1024; ++i) // 12 MB in blocks of 4,000 bytes
            blocks.push_back(std::malloc(4000));
        // Freed from the last to the first, each block borders the free top of the heap and joins
        // it at once. A heap that trims would therefore give memory back while this loop is still
        // running.
        for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
            std::free(*it);
        // keepcost is the size of the free block at the top of the heap, the part that trimming
        // would return. The blocks come to 12,288,000 bytes and at least 8,388,608 must still be
        // there, far more than the 128 KB kept by default.
        const size_t kept = mallinfo2().keepcost;
        QVERIFY2(kept >= size_t(8) * 1024 * 1024, qPrintable(QString::number(kept)));
#else
        // AddressSanitizer puts its own allocator in place of malloc, so mallinfo2 would say
        // nothing about the blocks allocated here; the same holds for a C library other than
        // glibc.
        QSKIP("the C library's heap is not in use");
#endif
    }

    void paginatesLongReportWithRepeatedHeaders()
    {
        makeView(oneDistrict(2000));
        const PageModel m = newReport("sample")->run();
        // Page 1: report header 500 + page header 900 + group header 600 from the top margin
        // 1000 leaves (10506 - 3000) / 300 = 25 rows above the page footer; later pages repeat
        // the page and group headers and hold 26; 25 + 75 * 26 + 25 rows, then the group
        // footer fits on page 77 and the report footer goes to page 78.
        QCOMPARE(m.pages.size(), 78);
        QCOMPARE(m.pages.at(0).textsOf("Sno").size(), 25);
        QCOMPARE(m.pages.at(1).textsOf("Sno").size(), 26);
        // The last page holds the report footer alone. The group ended on page 77, so page 78 has
        // neither rows nor a repeated group header.
        QCOMPARE(m.pages.at(77).textsOf("Sno").size(), 0);
        // Positions are in twips, 1440 to the inch, measured from the top of the sheet. Landscape
        // A4 is 11906 high; less the bottom margin of 1000 and the page footer of 400, the bands
        // must end at 10506. Page 1 already has to print 78 as the total, so the count must be
        // known before its text is final.
        for (int i = 0; i < m.pages.size(); ++i) {
            const Page &p = m.pages.at(i);
            QCOMPARE(p.textsOf("Heading"), QStringList{"List of Polling Stations"});
            QCOMPARE(p.textOf("PageNo"), QString::number(i + 1));
            QCOMPARE(p.textOf("PageTotal"), QStringLiteral("78"));
            QCOMPARE(p.textOf("FootPage"), QString::number(i + 1));
            QCOMPARE(p.textsOf("Title").size(), i == 0 ? 1 : 0);
            QCOMPARE(p.textsOf("Dist").size(), i < 77 ? 1 : 0); // repeated while the group goes on
            // nothing runs into the page footer
            for (const TextItem &t : p.texts)
                if (t.name != "FootPage")
                    QVERIFY2(t.rect.bottom() <= 11906 - 1000 - 400, qPrintable(t.name));
        }
        const QStringList snos = allTexts(m, "Sno");
        QCOMPARE(snos.size(), 2000);
        QCOMPARE(snos.first(), "1");
        QCOMPARE(snos.last(), "2000");
        QCOMPARE(m.pages.at(77).textOf("TotalRows"), "2000");
        // The expected sum is worked out apart from the engine. 1,995 rows make 285 full rounds of
        // 21, which is 5,985, and the last five rows add 1 + 2 + 3 + 4 + 5, giving 6,000.
        int sum = 0;
        for (int i = 1; i <= 2000; ++i)
            sum += i % 7;
        QCOMPARE(m.pages.at(77).textOf("TotalVotes"), QString::number(sum));
        // With a single group its sum equals the report's, but it stands one page earlier, under
        // the last rows on page 77.
        QCOMPARE(m.pages.at(76).textOf("GroupVotes"), QString::number(sum));
    }

    void groupsWithTheirSumsAndCounts()
    {
        // Out of order in the table: the definition's order (dnm, sno) forms the groups. A null
        // and a text count as rows; the null adds nothing, the text its leading number.
        makeView({{"b ", 2, "x", "c2", 5}, // trailing blanks do not count, as in the database
                  {"a", 1, "x", "c1", 10},
                  {"b", 1, "x", "c3", QVariant()},
                  {"c", 1, "x", "c4", "7x"},
                  {"a", 2, "x", "c5", 20}});
        const PageModel m = newReport("sample")->run();
        QCOMPARE(m.pages.size(), 1);
        const Page &p = m.pages.first();
        // "b " and "b" come out as one group. The header shows the value of the group's first row,
        // which is the one with serial number 1.
        QCOMPARE(p.textsOf("Dist"), (QStringList{"a", "b", "c"}));
        QCOMPARE(p.textsOf("Code"), (QStringList{"c1", "c5", "c3", "c2", "c4"}));
        // A null prints as an empty text and not as a missing one, so the list keeps one entry per
        // row and the positions used by item() below still match the rows.
        QCOMPARE(p.textsOf("Votes"), (QStringList{"10", "20", "", "5", "7x"}));
        // Group a gives 10 + 20 = 30, group b gives 5 because the null adds nothing, and group c
        // gives 7 from "7x". Together they make the report total of 42.
        QCOMPARE(p.textsOf("GroupVotes"), (QStringList{"30", "5", "7"}));
        QCOMPARE(p.textsOf("GroupRows"), (QStringList{"2", "2", "1"}));
        QCOMPARE(p.textOf("TotalVotes"), "42");
        QCOMPARE(p.textOf("TotalRows"), "5");
        // bands follow each other down the page: a group's footer under its last row
        QVERIFY(item(p, "GroupVotes", 0)->rect.top() > item(p, "Votes", 1)->rect.top());
        // Tops grow down the page. Votes 1 is the second and last row of group a, GroupVotes 0 is
        // the footer of that group, and Dist 1 is the header of group b, so the two checks prove
        // the order row, footer, next header.
        QVERIFY(item(p, "Dist", 1)->rect.top() > item(p, "GroupVotes", 0)->rect.top());
    }

    void groupStartsNewPageWhenAsked()
    {
        // The layout is a local value, so switching the page break on here does not change the
        // sample definition for other tests.
        Layout l = loadDefinition("sample");
        l.band(BandKind::GroupHeader).newPageBefore = true;
        // Rows built in memory take the place of the view. They are already in district order, and
        // only the columns for grouping and numbering are given, since the test looks at nothing
        // else but the row count.
        Rows rows;
        rows.columns = {"dnm", "sno"};
        rows.rows = {{"a", 1}, {"a", 2}, {"b", 1}, {"c", 1}};
        const PageModel m = layoutPages(l, Dataset::fromRows(rows, l.groupBy));
        // Three groups make three pages and not four: the break is left out before the first
        // group, which would otherwise leave a page without rows at the front. The report total
        // still counts across the breaks.
        QCOMPARE(m.pages.size(), 3);
        QCOMPARE(m.pages.at(0).textsOf("Dist"), QStringList{"a"});
        QCOMPARE(m.pages.at(1).textsOf("Dist"), QStringList{"b"});
        QCOMPARE(m.pages.at(2).textsOf("Dist"), QStringList{"c"});
        QCOMPARE(m.pages.at(2).textOf("TotalRows"), "4");
    }

    void rulesFollowTheirRow()
    {
        makeView(oneDistrict(3));
        // The page is copied because the model returned by run() is a temporary. A reference into
        // it would dangle after this statement, and the pointer row2 below leads into this copy.
        const Page p = newReport("sample")->run().pages.first();
        const TextItem *row2 = item(p, "Sno", 1);
        QVERIFY(row2);
        const double y = row2->rect.top();
        QList<LineItem> vertical, horizontal;
        for (const LineItem &l : p.lines) {
            if (l.name == "RuleName")
                vertical.append(l);
            if (l.name == "RuleUnder")
                horizontal.append(l);
        }
        // Each of the three rows draws its own pair of rules, so index 1 in either list belongs to
        // the second row, the same one as row2.
        QCOMPARE(vertical.size(), 3);
        QCOMPARE(horizontal.size(), 3);
        // Down the page both rules are tied to the row: the vertical one runs from its top y to y
        // + 300, the row's height, and the horizontal one lies at y + 300. Across, each is its own
        // offset from 1100, namely 950 for the vertical rule and -50 for the start of the
        // horizontal one.
        QCOMPARE(vertical.at(1).line, QLineF(1100 + 950, y, 1100 + 950, y + 300));
        QCOMPARE(horizontal.at(1).line, QLineF(1100 - 50, y + 300, 1100 - 50 + 10500, y + 300));
    }

    void emptyViewGivesHeadersOnly()
    {
        // The table and the view are made but stay empty. That is a valid report, unlike a missing
        // view, which is an error.
        makeView({});
        const PageModel m = newReport("sample")->run();
        QCOMPARE(m.pages.size(), 1);
        const Page &p = m.pages.first();
        QCOMPARE(p.textOf("Title"), "ernku dsUnzksa dh lwph");
        QCOMPARE(p.textOf("Heading"), "List of Polling Stations");
        QCOMPARE(p.textOf("HeadName"), "uke");
        QCOMPARE(p.textOf("PageTotal"), "1");
        QVERIFY(p.textsOf("Sno").isEmpty());
        QVERIFY(p.textsOf("Dist").isEmpty());
        QVERIFY(p.textsOf("GroupVotes").isEmpty());
        // The totals of no rows print as 0 and not as blanks. The report footer belongs to the
        // report and prints anyway, while group header and footer need a group and are absent.
        QCOMPARE(p.textOf("TotalRows"), "0");
        QCOMPARE(p.textOf("TotalVotes"), "0");
    }

    void twoLevelResult()
    {
        // Parent rows with their chapters, as the data environment gives them; the second
        // parent has no child rows: its header prints, no detail.
        Rows parents;
        // The parent names its column DNM and the children dnm. Dist must find it in either
        // spelling, and for the second parent the value can only come from the parent row, as
        // there is no child to read it from.
        parents.columns = {"DNM"};
        parents.rows = {{"a"}, {"b"}};
        // Both chapters have the same columns, but c2 gets no rows. It still has to be passed,
        // because the chapters are matched to the parents by position.
        Rows c1, c2;
        c1.columns = c2.columns = {"dnm", "sno", "nm", "cd", "votes"};
        c1.rows = {{"a", 1, "x", "c1", 3}, {"a", 2, "y", "c2", 4}};
        auto r = newReport("sample");
        // The bound function takes the place of reading the view, which this test never creates.
        // It is called from run() and holds the local rows by reference, so they must outlive that
        // call.
        r->bindData([&] { return Dataset::fromChapters(parents, {c1, c2}); });
        const PageModel m = r->run();
        const Page &p = m.pages.first();
        QCOMPARE(p.textsOf("Dist"), (QStringList{"a", "b"}));
        QCOMPARE(p.textsOf("Sno"), (QStringList{"1", "2"}));
        // The childless parent gets a group footer as well, with a sum and a count of 0, so each
        // parent keeps its place in these lists.
        QCOMPARE(p.textsOf("GroupVotes"), (QStringList{"7", "0"}));
        QCOMPARE(p.textsOf("GroupRows"), (QStringList{"2", "0"}));
        QCOMPARE(p.textOf("TotalVotes"), "7");
    }

    void badDefinitions_data()
    {
        // Each row pairs a broken definition with a fragment that the error message must contain.
        // Only the fragment is compared, so the wording around it may change, but it must still
        // name the offending key, value or file.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        QTest::newRow("not json") << QByteArray("{\"view\": ") << "t.json is not valid";
        // A key that is not known is an error and is not skipped. Otherwise a misspelt band would
        // silently vanish from the print.
        QTest::newRow("unknown band")
            << QByteArray(R"({"details": {}})") << "unknown key \"details\"";
        QTest::newRow("unknown kind") << QByteArray(R"({"detail": {"height": 300, "controls": [
            {"kind": "box", "name": "B", "at": [0, 0, 10, 10]}]}})")
                                      << "kind \"box\"";
        QTest::newRow("no position") << QByteArray(R"({"detail": {"height": 300, "controls": [
            {"kind": "label", "name": "L", "caption": "x"}]}})")
                                     << "\"at\"";
        QTest::newRow("text without field") << QByteArray(R"({"detail": {"height": 300,
            "controls": [{"kind": "text", "name": "T", "at": [0, 0, 10, 10]}]}})")
                                            << "needs a field";
        // The numbers after "at" are left, top, width and height. A line must have a width or a
        // height of 0; here both are 10, which would make it slanted.
        QTest::newRow("slanted line") << QByteArray(R"({"detail": {"height": 300, "controls": [
            {"kind": "line", "name": "L", "at": [0, 0, 10, 10]}]}})")
                                      << "a line has a width of 0";
        // A row of 20000 twips is taller than even the long side of A4, 16838, so no page could
        // ever take it. It has to be refused before the layout starts looking for a page with
        // room.
        QTest::newRow("detail taller than the page")
            << QByteArray(R"({"detail": {"height": 20000}})") << "no room for a detail row";
        QTest::newRow("bad paper") << QByteArray(R"({"page": {"paper": "A3"}})") << "paper";
        QTest::newRow("grid without columns")
            << QByteArray(R"({"groupHeader": {"height": 900}, "detail": {"height": 300},
            "grid": {"columns": []}})")
            << "needs its columns";
        // The first column covers 0 to 500 and the second starts at 300, so they share 200 twips.
        // Columns may touch, as in the row below where the second starts at 500, but not overlap.
        QTest::newRow("overlapping columns")
            << QByteArray(R"({"groupHeader": {"height": 900}, "detail": {"height": 300},
            "grid": {"columns": [{"left": 0, "width": 500}, {"left": 300, "width": 500}]}})")
            << "overlaps";
        // Spans name their columns counting from 1, first and last included. [1, 3] asks for a
        // third column where the grid has two.
        QTest::newRow("span past the last column")
            << QByteArray(R"({"groupHeader": {"height": 900}, "detail": {"height": 300},
            "grid": {"numberTop": 600, "spans": [{"columns": [1, 3], "bottom": 300}],
            "columns": [{"left": 0, "width": 500}, {"left": 500, "width": 500}]}})")
            << "names its first and last column";
        QTest::newRow("sum without field")
            << QByteArray(R"({"groupHeader": {"height": 900}, "detail": {"height": 300},
            "grid": {"columns": [{"left": 0, "width": 500, "total": "sum"}]}})")
            << "sums no field";
        QTest::newRow("missing base") << QByteArray(R"({"base": "/nowhere/base.json"})")
                                      << "its base /nowhere/base.json could not be read";
        QTest::newRow("grid in the report header") << QByteArray(R"({"detail": {"height": 300},
            "grid": {"band": "reportHeader", "columns": [{"left": 0, "width": 500}]}})")
                                                   << "band is groupHeader or pageHeader";
        // The parameter given is title but the caption asks for titel. The unknown name must stop
        // the definition, or the raw placeholder would be printed on every page.
        QTest::newRow("parameter not given")
            << QByteArray(R"({"parameters": {"title": "t"}, "pageHeader": {"height": 300,
            "controls": [{"kind": "label", "name": "L", "at": [0, 0, 10, 10],
                          "caption": "${titel}"}]}})")
            << "a parameter it is not given: ${titel}";
        // headingLines sets one line box, while the column brings two heading texts, so the second
        // would have no place to stand.
        QTest::newRow("heading of more lines than the grid sets")
            << QByteArray(R"({"groupHeader": {"height": 900}, "detail": {"height": 300},
            "grid": {"headingLines": [{"top": 0, "height": 200}],
            "columns": [{"left": 0, "width": 500, "heading": ["a", "b"]}]}})")
            << "more heading lines";
        // An inset may be one number, two or three; the other tests use 60, [60, 40] and [30, 160,
        // 140]. Four numbers have no meaning here and are refused.
        QTest::newRow("inset of four numbers")
            << QByteArray(R"({"groupHeader": {"height": 900}, "detail": {"height": 300},
            "grid": {"spanInset": [1, 2, 3, 4], "columns": [{"left": 0, "width": 500}]}})")
            << "[across, top, bottom]";
        QTest::newRow("parameter not a text")
            << QByteArray(R"({"parameters": {"title": 3}})") << "parameter title must be a text";
    }

    // A definition built on a base, with a column grid: the base's bands and fonts stay where
    // the definition does not set them; the grid gives heading cells (under a span from the
    // span's foot), column numbers, rules, detail cells (a field, a fixed caption, nothing) and
    // the totals row.
    void gridOnABase()
    {
        const QString base = m_db->dir() + "/scheme.json";
        QFile f(base);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"groupHeader": {"height": 900},
                    "reportFooter": {"height": 600, "controls": [
                      {"kind": "label", "name": "Sign", "at": [0, 300, 900, 300], "caption": "s"}]},
                    "grid": {"headingTop": 100, "numberTop": 700, "totalHeight": 250,
                             "headingFont": {"face": "Kruti Dev 010", "size": 11.25, "bold": true},
                             "totalCaption": {"caption": ";ksx", "columns": [1, 1]}}})");
        // Closed before parsing, because QFile buffers its writes and the parser opens the same
        // path for itself.
        f.close();
        const Layout l = parseDefinition(QStringLiteral(R"({"base": "%1",
            "groupHeader": {"controls": [{"kind": "text", "name": "Dist", "at": [0, 0, 900, 100],
                                          "field": "dnm"}]},
            "detail": {"height": 300},
            "grid": {"spans": [{"caption": "both", "columns": [2, 3], "bottom": 400}],
              "columns": [
                {"left": 0, "width": 400, "heading": "no", "caption": "fixed"},
                {"left": 400, "width": 600, "heading": "a", "field": "a", "total": "sum"},
                {"left": 1000, "width": 600, "heading": "b", "field": "b", "align": "right"},
                {"left": 1600, "width": 500, "heading": "blank"}]}})")
                                             .arg(base)
                                             .toUtf8(),
                                         "t.json");
        // The definition sets groupHeader too, but only its controls. The height of 900 still
        // comes from the base, so the two are merged key by key and not band by band.
        QCOMPARE(l.band(BandKind::GroupHeader).height, 900);
        QCOMPARE(l.band(BandKind::ReportFooter).height, 600);

        Rows rows;
        rows.columns = {"dnm", "a", "b"};
        rows.rows = {{"d", 2, "x"}, {"d", 5, "y"}};
        // The group field is passed in directly, since neither the base nor the definition names
        // one.
        const PageModel m = layoutPages(l, Dataset::fromRows(rows, {"dnm"}));
        QCOMPARE(m.pages.size(), 1);
        const Page &p = m.pages.at(0);
        QCOMPARE(p.textsOf("Dist"), QStringList{"d"});
        QCOMPARE(p.textsOf("Span1"), QStringList{"both"});
        QCOMPARE(p.textsOf("ColumnNo4"), QStringList{"4"});
        const double top = l.marginTop; // the group header opens the page
        // Heading1 starts at the grid's headingTop of 100 plus an inset of 20, which applies
        // because the definition sets none. Heading2 stands under the span that ends at 400, so it
        // starts at 400 + 20.
        QCOMPARE(item(p, "Heading1")->rect.top(), top + 100 + 20);
        QCOMPARE(item(p, "Heading2")->rect.top(), top + 400 + 20);
        QCOMPARE(item(p, "Heading2")->font.size, 11.25);
        // Cells are named after their field, or Column and the column's number when they print a
        // fixed caption. The caption is repeated for each of the two rows.
        QCOMPARE(p.textsOf("Column1"), (QStringList{"fixed", "fixed"}));
        QCOMPARE(p.textsOf("a"), (QStringList{"2", "5"}));
        QCOMPARE(item(p, "b")->alignment, Qt::AlignRight);
        // Column 4 has neither field nor caption, so it gets its heading, number and rules but no
        // text in the rows.
        QCOMPARE(p.textsOf("Column4"), QStringList());
        // 2 + 5 = 7. Only a column with "total" gets a cell in the totals row, so Total_b does not
        // exist; the caption of that row is taken from the base.
        QCOMPARE(p.textsOf("Total_a"), QStringList{"7"});
        QCOMPARE(p.textsOf("Total_b"), QStringList());
        QCOMPARE(p.textsOf("TotalCaption"), QStringList{";ksx"});
        QCOMPARE(p.textsOf("Sign"), QStringList{"s"});
        // The rule between the two spanned columns starts under the span, the others at the top.
        auto line = [&](const QString &name) {
            for (const LineItem &li : p.lines)
                if (li.name == name)
                    return li.line;
            // A name that is not found gives a line at 0, 0. The expected positions below are
            // larger than 0, so a missing rule fails the comparison instead of crashing the test.
            return QLineF();
        };
        // A rule bears the number of the column at whose left edge it stands, so rule 3 separates
        // the two spanned columns and may start only below the span, at 400. Rule 2 lies outside
        // the span and starts at headingTop, 100.
        QCOMPARE(line("GridHeadRule3").y1(), top + 400);
        QCOMPARE(line("GridHeadRule2").y1(), top + 100);
        // The first rule of that name lies under the first row: 900 for the group header and 300
        // for the row. The closing rule stands at the right edge of the last column, 1600 + 500 =
        // 2100.
        QCOMPARE(line("GridRuleUnder").y1(), top + 900 + 300);
        QCOMPARE(line("GridRuleEnd").x1(), l.marginLeft + 2100);
    }

    // A detail cell's text that does not fit its column: a little too wide, it is set smaller
    // on its line (not below 8 pt); longer, it is broken into lines in its own size and the row
    // grows with its rules; a figure stays on one line whatever its width.
    void gridCellsThatDoNotFit_data()
    {
        // The sample texts are measured in the font used for printing and not fixed in advance, so
        // the cases hold whatever face the system puts in for Arial.
        const Font font{QStringLiteral("Arial"), 9};
        const QFontMetricsF metrics(printFont(font));
        const double inner = 1000 - 2 * 40; // the column less the cell insets
        QString slightlyWide;
        // Adds characters until the text just reaches the 920 twips inside the cell, so it is too
        // wide by less than one more character and fits again well before 8 pt. Every fifth
        // character is a blank, which gives the long text built from it places to break.
        for (int i = 0; metrics.horizontalAdvance(slightlyWide) < inner; ++i)
            slightlyWide += QLatin1Char(i % 5 == 4 ? ' ' : 'i');
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<double>("smallest"); // the size it may be set in: [smallest, 9]
        QTest::addColumn<int>("lines");       // 0: on one line as it stands
        QTest::newRow("fits") << QVariant("abc") << 9.0 << 0;
        QTest::newRow("a little too wide") << QVariant(slightlyWide) << 8.0 << 0;
        // Three copies are a little wider than three lines of the cell, so up to four lines are
        // allowed. The size must stay at 9, since shrinking is meant for a small excess only.
        QTest::newRow("long text") << QVariant(QString(slightlyWide + " ").repeated(3)) << 9.0 << 4;
        QTest::newRow("figure") << QVariant(qint64(123456789012345)) << 9.0 << 0;
        // A text that reads as a number is treated like the number in the row above: breaking it
        // or cutting it could make the reader take it for a smaller figure.
        QTest::newRow("text that is a figure") << QVariant("1234567890123.25") << 9.0 << 0;
    }
    void gridCellsThatDoNotFit()
    {
        QFETCH(QVariant, value);
        QFETCH(double, smallest);
        QFETCH(int, lines);
        const Layout l = parseDefinition(R"({"pageHeader": {"height": 300},
            "detail": {"height": 300},
            "grid": {"band": "pageHeader", "numbers": false,
                     "detailFont": {"face": "Arial", "size": 9},
              "columns": [{"left": 0, "width": 1000, "heading": "a", "field": "a"},
                          {"left": 1000, "width": 400, "heading": "b", "field": "b"}]}})",
                                         "t.json");
        // The second row holds short texts. It shows that a row grown by its long cell leaves the
        // next one at its own height.
        const Rows rows{{"a", "b"}, {{value, "x"}, {"next", "y"}}};
        const PageModel m = layoutPages(l, Dataset::fromRows(rows));
        const Page &page = m.pages.first();
        const TextItem *cell = nullptr;
        for (const TextItem &t : page.texts)
            if (t.name == QLatin1String("a") && !cell)
                cell = &t;
        QVERIFY(cell);
        QVERIFY(cell->font.size >= smallest && cell->font.size <= 9);
        QCOMPARE(cell->lines.size() > 1, lines > 1);
        // The list of lines is filled only when a text is broken. For the cases marked 0 it must
        // be empty, so even a single entry would fail here.
        QVERIFY(cell->lines.size() <= lines);
        // A row is never lower than the 300 of its band; a broken text raises it to line height
        // times lines. The cell's own height is then the measure for the rules checked below.
        const double rowHeight = std::max(300.0, cell->lineHeight * double(cell->lines.size()));
        QVERIFY(cell->rect.height() >= rowHeight);
        QList<double> under, rule2;
        for (const LineItem &li : page.lines) {
            if (li.name == QLatin1String("GridRuleUnder"))
                under << li.line.y1();
            if (li.name == QLatin1String("GridRule2"))
                rule2 << li.line.length();
        }
        QCOMPARE(under.size(), 2);
        // The cell's rectangle covers the full height of its row, so its foot is where the rule
        // under the row must lie.
        QCOMPARE(under.at(0), cell->rect.top() + cell->rect.height()); // under the grown row
        QCOMPARE(rule2.at(0), cell->rect.height());                    // the rule grew with it
        QCOMPARE(under.at(1) - under.at(0), 300.0);                    // the next row as it was
    }

    // A grid whose headings stand in the page header without a number row, as the lists of a
    // view print: insets of its own, the thick rule under the headings, wrapped cells from
    // their top.
    void gridInThePageHeader()
    {
        const Layout l = parseDefinition(R"({"pageHeader": {"height": 1000},
            "detail": {"height": 600},
            "grid": {"band": "pageHeader", "headingTop": 400, "headingBottom": 900,
                     "numbers": false, "headingInset": [60, 40], "headingWrap": false,
                     "headBottomWidth": 25, "cellInset": 60, "wrapAlign": "top",
              "columns": [{"left": 0, "width": 1000, "heading": "a", "field": "a", "wrap": true},
                          {"left": 1000, "width": 800, "heading": "b", "field": "b"}]}})",
                                         "t.json");
        // With the band set to pageHeader, the grid must put nothing into the group header, its
        // usual place.
        QVERIFY(l.band(BandKind::GroupHeader).controls.isEmpty());
        auto find = [&](BandKind k, const QString &name) -> const Control * {
            for (const Control &c : l.band(k).controls)
                if (c.name == name)
                    return &c;
            return nullptr;
        };
        const Control *h = find(BandKind::PageHeader, "Heading1");
        QVERIFY(h);
        // The column is 1000 wide and the inset takes 60 on each side, leaving 880. The headings
        // run from 400 to 900, and 40 above and below leave a box from 440 with a height of 420.
        QCOMPARE(QRectF(h->left, h->top, h->width, h->height), QRectF(60, 440, 880, 420));
        QVERIFY(!h->wrap);
        // "numbers": false removes the cells with the column numbers and also the rule that would
        // stand above them.
        QVERIFY(!find(BandKind::PageHeader, "ColumnNo1"));
        QVERIFY(!find(BandKind::PageHeader, "GridNumbersTop"));
        QCOMPARE(find(BandKind::PageHeader, "GridHeadBottom")->top, 900);
        QCOMPARE(find(BandKind::PageHeader, "GridHeadBottom")->lineWidth, 25);
        // Without a number row the vertical rules end where the headings end, so the height is 900
        // - 400 = 500.
        QCOMPARE(find(BandKind::PageHeader, "GridHeadRule2")->height, 500);
        const Control *a = find(BandKind::Detail, "a");
        // The single cellInset of 60 applies left and right only: 1000 - 120 = 880 across, while
        // the cell keeps the full row height of 600.
        QCOMPARE(QRectF(a->left, a->top, a->width, a->height), QRectF(60, 0, 880, 600));
        // The alignment is AlignLeft with no vertical flag, which is what lets a wrapped text
        // start at the top of its cell.
        QCOMPARE(a->alignment, Qt::AlignLeft);
        QCOMPARE(find(BandKind::Detail, "GridRule2")->left, 1000);
    }

    // Headings of two lines in two sizes under a grid that names them after their cells:
    // each line in its box and font, insets that differ above and below, a span and the
    // headings under it with their own fonts and insets, a thicker rule over the headings.
    void gridHeadingOptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("at");
        QTest::addColumn<double>("size"); // of the font, or the pen of a rule
        // Both lines count from headingTop 200: 200 + 50 = 250 and 200 + 310 = 510. The inset of
        // 30 on each side leaves 940 of the 1000. The second line adds its number to the name,
        // HeadA2.
        QTest::newRow("first line") << "HeadA" << QRectF(30, 250, 940, 270) << 10.0;
        QTest::newRow("second line") << "HeadA2" << QRectF(30, 510, 940, 270) << 9.0;
        // A heading of one line uses the insets above and below: it starts at 200 + 160 = 360 and
        // ends at 900 - 140 = 760, so it is 400 high.
        QTest::newRow("top and bottom insets") << "HeadB" << QRectF(1030, 360, 740, 400) << 10.0;
        // The span covers columns 3 and 4, from 1800 to 3000. Its inset [30, 30, 10] gives 1140
        // across, a top of 200 + 30 = 230 and a foot of 500 - 10 = 490.
        QTest::newRow("span") << "HeadGroup" << QRectF(1830, 230, 1140, 260) << 11.0;
        // A heading under the span starts from the span's foot: 500 + 20 = 520, down to 900 - 20 =
        // 880. Its own inset of 40 on each side leaves 520 of the 600.
        QTest::newRow("under the span") << "HeadC" << QRectF(1840, 520, 520, 360) << 9.5;
        QTest::newRow("rule over the headings") << "GridTop" << QRectF(0, 200, 3000, 0) << 25.0;
        QTest::newRow("rule under the span") << "SpanRule1" << QRectF(1800, 500, 1200, 0) << 15.0;
    }

    void gridHeadingOptions()
    {
        QFETCH(QString, name);
        QFETCH(QRectF, at);
        QFETCH(double, size);
        const Layout l = parseDefinition(R"({"pageHeader": {"height": 1000},
            "detail": {"height": 300},
            "grid": {"band": "pageHeader", "headingTop": 200, "headingBottom": 900,
                     "numbers": false, "headTopWidth": 25, "headingNames": "Head",
                     "headingWrap": false,
                     "headingInset": [30, 160, 140],
                     "headingFont": {"face": "Kruti Dev 010", "size": 10, "bold": true},
                     "headingLines": [{"top": 50, "height": 270},
                                      {"top": 310, "height": 270, "font": {"size": 9}}],
                     "spanFont": {"size": 11}, "spanInset": [30, 30, 10],
                     "spannedHeadingFont": {"size": 9.5}, "spannedHeadingInset": [40, 20],
                     "spans": [{"name": "HeadGroup", "caption": "g", "columns": [3, 4],
                                "bottom": 500}],
              "columns": [{"left": 0, "width": 1000, "heading": ["a", "a2"], "name": "A"},
                          {"left": 1000, "width": 800, "heading": "b", "name": "B"},
                          {"left": 1800, "width": 600, "heading": "c", "name": "C"},
                          {"left": 2400, "width": 600, "heading": "d", "name": "D"}]}})",
                                         "t.json");
        const Control *c = nullptr;
        for (const Control &k : l.band(BandKind::PageHeader).controls)
            if (k.name == name)
                c = &k;
        QVERIFY(c);
        QCOMPARE(QRectF(c->left, c->top, c->width, c->height), at);
        // The size column means the pen width for a rule and the font size for a text, so the kind
        // decides which member is compared.
        if (c->kind == ControlKind::Line) {
            QCOMPARE(c->lineWidth, size);
        } else {
            QCOMPARE(c->font.size, size);
            // spanFont, spannedHeadingFont and the second line's font give nothing but a size.
            // Face and weight must come from headingFont, otherwise the caption would be set in a
            // face its characters are not written for.
            QVERIFY(c->font.bold && c->font.isGlyph()); // only the size changed
            QVERIFY(!c->wrap);
        }
    }

    // Variants of one definition: each gives its own parameters, the base's default stands
    // where a variant gives none, and a parameter fills every string that names it.
    void variantsShareADefinition()
    {
        const QString base = m_db->dir() + "/sheet.json";
        QFile f(base);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The literal needs the delimiter j because the caption ends in a closing bracket followed
        // by a quote, which would end a plain raw string too early.
        f.write(R"j({"caption": "${kind} list", "parameters": {"kind": "voter", "title": "all"},
                     "pageHeader": {"height": 300, "controls": [
                       {"kind": "label", "name": "Title", "at": [0, 0, 900, 300],
                        "caption": "${title} (${kind}s)"}]}})j");
        f.close();
        const Layout own =
            parseDefinition(QStringLiteral(R"({"base": "%1", "parameters": {"title": "added"}})")
                                .arg(base)
                                .toUtf8(),
                            "t.json");
        // Parameters are filled in after the base and the definition are merged. The variant's
        // title therefore reaches a caption written in the base, while kind, which it does not
        // give, keeps the base's "voter".
        QCOMPARE(own.caption, QStringLiteral("voter list"));
        QCOMPARE(own.band(BandKind::PageHeader).controls.at(0).caption,
                 QStringLiteral("added (voters)"));
        const Layout plain =
            parseDefinition(QStringLiteral(R"({"base": "%1"})").arg(base).toUtf8(), "t.json");
        QCOMPARE(plain.band(BandKind::PageHeader).controls.at(0).caption,
                 QStringLiteral("all (voters)"));
    }

    void badDefinitions()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        // QFAIL leaves the test by returning, so the catch below sees only what parseDefinition
        // throws. The name "t.json" is passed in just to be quoted in the messages; no such file
        // is read.
        try {
            parseDefinition(json, "t.json");
            QFAIL("no error");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        }
    }

    void viewerSaysWhyItCannotShow_data()
    {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QStringList>("message");
        // Each fragment in the list must appear in the viewer's text: the name of what is missing,
        // and the reason.
        QTest::newRow("missing view") << "sample" << QStringList{"temp_sample", "no such table"};
        QTest::newRow("missing definition")
            << "nosuch" << QStringList{"nosuch", "could not be read"};
    }

    void viewerSaysWhyItCannotShow()
    {
        QFETCH(QString, definition);
        QFETCH(QStringList, message);
        Viewer v;
        // newReport must not throw for a definition that cannot be read. The error may come up
        // only in viewReport, where the viewer catches it and shows it in place of the pages.
        v.setReportSource(newReport(definition));
        v.viewReport();
        QCOMPARE(v.pageCount(), 0);
        QCOMPARE(QApplication::overrideCursor(), nullptr); // the hourglass is gone again
        auto *label = v.findChild<QLabel *>("ErrorText");
        for (const QString &m : message)
            QVERIFY2(label->text().contains(m), qPrintable(label->text()));
        QVERIFY(!v.findChild<QToolButton *>("Print")->isEnabled());
        // the same viewer shows a good report afterwards
        makeView(oneDistrict(2));
        // A failure must leave no trace: after a good report the page count is right again and the
        // error text is empty.
        v.setReportSource(newReport("sample"));
        v.viewReport();
        QCOMPARE(v.pageCount(), 1);
        QVERIFY(v.errorText().isEmpty());
    }

    void misspeltFieldIsAnError()
    {
        // The table has the other columns of the sample but no votes, so the error must name
        // exactly that field instead of printing an empty column.
        db::execute("CREATE TABLE sample_rows (dnm TEXT, sno INTEGER, nm TEXT, cd TEXT)");
        db::recreateView("temp_sample", "SELECT * FROM sample_rows"); // no votes column
        try {
            newReport("sample")->run();
            QFAIL("no error");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains("votes"), qPrintable(e.message()));
        }
    }

    void rowsAreReadWhenTheReportRuns()
    {
        auto r = newReport("sample"); // made before its view exists, as a print window may
        makeView(oneDistrict(2));
        QCOMPARE(r->run().pages.first().textOf("TotalRows"), "2");
        // The same report object is run again after a row is added. It must read the view anew, so
        // a result kept from the first run would show up here as a 2.
        db::execute("INSERT INTO sample_rows VALUES ('okjk.klh', 3, 'x', 'c', 1)");
        QCOMPARE(r->run().pages.first().textOf("TotalRows"), "3");
    }

    void hourglassWhileReadingAndAfterAFailure()
    {
        Viewer v;
        auto r = newReport("sample");
        // Starts as the arrow, so the check for the hourglass also fails if the viewer never calls
        // the bound function.
        Qt::CursorShape during = Qt::ArrowCursor;
        // The source notes the cursor it finds and then fails, so one call shows both that the
        // hourglass is set while reading and that it is taken away when an exception ends the
        // reading.
        r->bindData([&]() -> Dataset {
            during = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                                    : Qt::ArrowCursor;
            throw db::Error("connection lost");
        });
        v.setReportSource(r);
        v.viewReport();
        QCOMPARE(during, Qt::WaitCursor);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY2(v.errorText().contains("connection lost"), qPrintable(v.errorText()));
    }

    void viewerPages()
    {
        makeView(oneDistrict(100)); // 25 + 26 + 26 + 23 rows: 4 pages
        Viewer v;
        v.resize(900, 700);
        // Qt delivers a resize event at once only to a visible window; for a hidden one it waits
        // until the window is shown. The page width check at the end depends on this.
        v.show();
        v.setReportSource(newReport("sample"));
        v.viewReport();
        QCOMPARE(v.pageCount(), 4);
        QCOMPARE(v.currentPage(), 1);
        auto *first = v.findChild<QToolButton *>("FirstPage");
        auto *prev = v.findChild<QToolButton *>("PreviousPage");
        auto *next = v.findChild<QToolButton *>("NextPage");
        auto *last = v.findChild<QToolButton *>("LastPage");
        auto *number = v.findChild<QSpinBox *>("PageNumber");
        // On the first page there is nothing to go back to, so only the buttons leading forward
        // are enabled; on the last page it is the other way round.
        QVERIFY(!first->isEnabled() && !prev->isEnabled() && next->isEnabled());
        next->click();
        QCOMPARE(v.currentPage(), 2);
        last->click();
        QCOMPARE(v.currentPage(), 4);
        // The number box and the buttons work on one current page: the box follows a click here,
        // and setting the box further down moves the page.
        QCOMPARE(number->value(), 4);
        QVERIFY(!next->isEnabled() && !last->isEnabled());
        prev->click();
        QCOMPARE(v.currentPage(), 3);
        number->setValue(2);
        QCOMPARE(v.currentPage(), 2);
        first->click();
        QCOMPARE(v.currentPage(), 1);
        QCOMPARE(v.findChild<QLabel *>("PageCount")->text(), "of 4");
        // zoom: 100% is the page's real size on screen, page width follows the window
        v.setZoom(100);
        // A page is measured in twips, so 100% is the screen's dots per inch divided by 1440. At
        // 96 dots that is 1/15, which makes a landscape A4 page of 16838 twips about 1,123 pixels
        // wide.
        QCOMPARE(v.scale(), v.logicalDpiX() / 1440.0);
        v.setZoom(Viewer::PageWidth);
        const double narrow = v.scale();
        v.resize(1300, 700);
        QVERIFY(v.scale() > narrow);
    }

    // The viewer shows the first page as soon as it is laid out and lays out the rest right
    // after; the pages are those of a whole run. Pages that print the page count have it from
    // the first; without it the viewer says more pages follow until they are laid out.
    void viewerShowsTheFirstPageBeforeTheRest_data()
    {
        QTest::addColumn<bool>("printsCount");
        QTest::newRow("pages print the page count") << true;
        QTest::newRow("no page count printed") << false;
    }

    void viewerShowsTheFirstPageBeforeTheRest()
    {
        QFETCH(bool, printsCount);
        makeView(oneDistrict(100)); // 4 pages
        QString definition = "sample";
        if (!printsCount) {
            QFile file(":/reports/sample.json");
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The search includes the quotes, so only the value "#pages" as a whole is exchanged.
            // The control remains and prints the number of its own page instead of the count.
            const QByteArray json = file.readAll().replace("\"#pages\"", "\"#page\"");
            definition = m_db->dir() + "/nocount.json";
            // The copy is closed when this block ends, which puts its content on disk before
            // newReport reads it. A report can thus be named by a path as well as by a plain name.
            QFile copy(definition);
            QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(json) == json.size());
        }
        Viewer v;
        v.resize(900, 700);
        v.show();
        v.setReportSource(newReport(definition));
        v.viewReport();
        auto *count = v.findChild<QLabel *>("PageCount");
        QCOMPARE(v.currentPage(), 1);
        // Must be checked before the event loop runs again, because the remaining pages are laid
        // out from there. "of 1+" says that one page is ready and more follow.
        QCOMPARE(count->text(), printsCount ? "of 4" : "of 1+");
        QVERIFY(v.findChild<QToolButton *>("NextPage")->isEnabled());
        QVERIFY(v.page(1) && v.page(1)->textsOf("Sno").size() == 25);
        QCOMPARE(v.page(1)->textOf("PageTotal"), printsCount ? "4" : "1"); // its page number
        // Runs the event loop while it waits, which gives the viewer the chance to lay out the
        // rest.
        QTRY_COMPARE(count->text(), "of 4");
        const PageModel whole = newReport(definition)->run();
        // Pages laid out in two steps must equal those of one run. The sizes are compared first,
        // so the indexes used in the inner loop are valid for both sides.
        QCOMPARE(v.pageModel().pages.size(), whole.pages.size());
        for (qsizetype i = 0; i < whole.pages.size(); ++i) {
            const Page &a = v.pageModel().pages.at(i), &b = whole.pages.at(i);
            QCOMPARE(a.texts.size(), b.texts.size());
            QCOMPARE(a.lines.size(), b.lines.size());
            for (qsizetype t = 0; t < b.texts.size(); ++t) {
                QCOMPARE(a.texts.at(t).name, b.texts.at(t).name);
                QCOMPARE(a.texts.at(t).text, b.texts.at(t).text);
                QCOMPARE(a.texts.at(t).rect, b.texts.at(t).rect);
            }
        }
        // Going to the last page before the rest is laid out lays it out at once.
        v.viewReport();
        // Clicked straight after viewReport, with no event loop in between, so without a printed
        // count the rest is still outstanding and the click itself has to complete it.
        v.findChild<QToolButton *>("LastPage")->click();
        QCOMPARE(v.currentPage(), 4);
        QCOMPARE(count->text(), "of 4");
    }

    void pdfHoldsTheTextsAndNumbers()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is not installed");
        // Two rows of one district: the PDF must hold both votes, 120 and 35, and also 155, their
        // sum, which occurs in no row and so can only come from the totals.
        makeView({{"a", 1, "jke", "01@02@7", 120}, {"a", 2, ";ke", "01@02@8", 35}});
        Viewer v;
        v.setReportSource(newReport("sample"));
        v.viewReport();
        const QString path = m_db->dir() + "/sample.pdf";
        QVERIFY(v.exportTo(path));
        QProcess p;
        p.start("pdftotext", {"-layout", path, "-"});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const char *s : {"List of Polling Stations", "Page", "01@02@7", "01@02@8", "120", "35",
                              "155", "District total"})
            QVERIFY2(text.contains(QLatin1String(s)), qPrintable(s + ("\n" + text)));
        QProcess info;
        info.start("pdfinfo", {path});
        // pdfinfo is an extra: if it cannot be started, waitForFinished returns false and the page
        // count and size are left unchecked.
        if (info.waitForFinished(30000)) {
            const QString i = QString::fromUtf8(info.readAllStandardOutput());
            QVERIFY2(i.contains(QRegularExpression("Pages:\\s+1\\b")), qPrintable(i));
            QVERIFY2(i.contains("842 x 595"), qPrintable(i)); // A4 landscape, in points
        }
    }

    void printerGetsTheChosenPages()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is not installed");
        makeView(oneDistrict(100)); // 4 pages
        const PageModel m = newReport("sample")->run();
        const QString path = m_db->dir() + "/printed.pdf";
        {
            // The printer lives in a block of its own, because the PDF has to be completed and
            // closed before pdftotext reads it.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            // Pages count from 1 and both ends are included, so 2, 3 prints two pages.
            paintPages(&printer, m, 2, 3);
        }
        QProcess p;
        p.start("pdftotext", {"-layout", path, "-"});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QCOMPARE(text.count("List of Polling Stations"), 2);
        // Printed in part, the pages keep their numbers and the total of the whole report, so they
        // are not renumbered as 1 and 2 of 2.
        QVERIFY2(text.contains(QRegularExpression("Page\\s+2\\s+of\\s+4")), qPrintable(text));
        QVERIFY(text.contains(QRegularExpression("Page\\s+3\\s+of\\s+4")));
        QVERIFY(!text.contains(QRegularExpression("Page\\s+1\\s+of\\s+4")));
        // Page 1 holds rows 1 to 25, page 2 rows 26 to 51 and page 3 rows 52 to 77. Codes 26 and
        // 77 are therefore the first and last printed, and 25 and 78 their neighbours outside.
        QVERIFY(text.contains("01@02@26") && text.contains("01@02@77"));
        QVERIFY(!text.contains(QRegularExpression("01@02@25\\b")) && !text.contains("01@02@78"));
    }

    void exportToUnwritablePlaceSaysSo()
    {
        makeView(oneDistrict(1));
        Viewer v;
        v.setReportSource(newReport("sample"));
        v.viewReport();
        // With the boxes scripted, their texts are collected for shownTexts and no dialog waits
        // for a click. The switch and the list belong to the whole program, so the list is cleared
        // first and the switch is set back at the end.
        forms::scriptMessageBoxes(true);
        forms::clearShownMessages();
        QVERIFY(!v.exportTo(m_db->dir() + "/no/such/folder/x.pdf"));
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().contains("cannot be written to"));
        forms::scriptMessageBoxes(false);
    }

    void pdfFileNameOfCaptionAndChoice_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("choice");
        QTest::addColumn<QString>("name");
        QTest::newRow("district and year")
            << "Result" << QStringList{"आगरा", "2010"} << "Result - आगरा - 2010.pdf";
        // A part made of blanks alone counts as empty, so no separator is left standing without a
        // text behind it.
        QTest::newRow("empty parts left out")
            << "Voter List" << QStringList{"", " ", "2010"} << "Voter List - 2010.pdf";
        // Each such character becomes one underscore and none are merged, so the question mark and
        // the quote in a row give two. Blanks and hyphens stay.
        QTest::newRow("characters no file name holds")
            << "Performa-8/1" << QStringList{"a:b*c?\"d<e>f|g\\h"}
            << "Performa-8_1 - a_b_c__d_e_f_g_h.pdf";
        QTest::newRow("a leading dot would hide it") << "..x" << QStringList{} << "x.pdf";
        QTest::newRow("nothing to name it after") << "" << QStringList{} << "report.pdf";
        // The name is cut to 80 characters before ".pdf" is added, so the year is lost here. This
        // letter takes 3 bytes in UTF-8, which makes 240 + 4 = 244 bytes, within the 255 that
        // common file systems allow for a name.
        QTest::newRow("long names are cut")
            << QString(100, u'क') << QStringList{"2010"} << QString(80, u'क') + ".pdf";
    }
    void pdfFileNameOfCaptionAndChoice()
    {
        QFETCH(QString, caption);
        QFETCH(QStringList, choice);
        QFETCH(QString, name);
        QCOMPARE(pdfFileName(caption, choice), name);
    }

    // The export button: the dialog opens in the documents folder with the caption and the
    // choice as the name; the file is written and the clerk told where; the next export (from
    // any viewer) opens in the folder saved to.
    void exportOffersNameAndFolderAndSaysWhereItWasSaved()
    {
        QStandardPaths::setTestModeEnabled(true);
        // A folder remembered by an earlier run would be offered first, so the stored value is
        // removed before the test and again after it.
        QSettings("kestavo", "kestavo").remove("export");
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The documents folder need not exist on a machine that runs tests; the viewer is then
        // expected to offer the home folder.
        const QString firstFolder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
        makeView(oneDistrict(30));
        auto r = newReport("sample");
        r->setChoice({"आगरा", "2010"});
        Viewer v;
        v.setReportSource(r);
        v.viewReport();
        QStringList offered;
        QString answer;
        // Stands in for the save dialog: it records the path the viewer offers and returns the
        // answer set by the test, where an empty string means cancelled. It holds locals by
        // reference and is installed for the whole program, so it must be taken out before this
        // function ends.
        setSaveFileChooser([&](QWidget *, const QString &, const QString &path) {
            offered << path;
            return answer;
        });
        forms::scriptMessageBoxes(true);
        forms::clearShownMessages();
        auto *exportButton = v.findChild<QToolButton *>("Export");

        exportButton->click(); // cancelled: nothing written, nothing said
        // value() gives an empty string if the dialog never opened, so the comparison fails where
        // at() would stop the program. The name is built from the report's caption and the choice
        // set above.
        QCOMPARE(offered.value(0), firstFolder + "/Sample list - आगरा - 2010.pdf");
        QCOMPARE(forms::shownTexts().size(), 0);

        const QString folder = m_db->dir() + "/pdf";
        QVERIFY(QDir().mkpath(folder));
        answer = folder + "/roll.pdf";
        exportButton->click();
        QFile pdf(answer);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF starts with these five characters, so this tells a real document from an empty or
        // broken one.
        QVERIFY(pdf.read(5) == "%PDF-");
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY2(forms::shownTexts().first().contains("roll.pdf") &&
                     forms::shownTexts().first().contains(folder),
                 qPrintable(forms::shownTexts().first()));

        Viewer other;
        other.setReportSource(newReport("sample"));
        other.viewReport();
        // Empty again, so the third dialog is cancelled: only the folder it offers matters. This
        // report has no choice, so its name is the caption alone.
        answer.clear();
        other.findChild<QToolButton *>("Export")->click();
        QCOMPARE(offered.value(2), folder + "/Sample list.pdf");

        setSaveFileChooser(nullptr);
        forms::scriptMessageBoxes(false);
        QSettings("kestavo", "kestavo").remove("export");
        QStandardPaths::setTestModeEnabled(false);
    }

    // A folder that cannot be written and a full disk are told in words; no half file stays,
    // the viewer keeps its pages and the folder is not remembered.
    void exportFailureIsToldInWords_data()
    {
        QTest::addColumn<QString>("place"); // under the test's folder unless absolute
        QTest::addColumn<QString>("words");
        // "afile" is created as a plain file, so no path below it can exist and opening the target
        // fails.
        QTest::newRow("folder that is a file") << "afile/x.pdf"
                                               << "cannot be written to";
        // This device accepts being opened but fails each write as if the disk were full, so the
        // error appears only while the PDF is being written.
        QTest::newRow("full disk") << "/dev/full"
                                   << "is full";
    }
    void exportFailureIsToldInWords()
    {
        QFETCH(QString, place);
        QFETCH(QString, words);
        if (place == "/dev/full" && !QFileInfo("/dev/full").exists())
            QSKIP("this system has no /dev/full");
        QStandardPaths::setTestModeEnabled(true);
        QSettings("kestavo", "kestavo").remove("export");
        QFile afile(m_db->dir() + "/afile");
        QVERIFY(afile.open(QIODevice::WriteOnly));
        afile.close();
        const QString path = place.startsWith('/') ? place : m_db->dir() + "/" + place;
        makeView(oneDistrict(30));
        Viewer v;
        v.setReportSource(newReport("sample"));
        v.viewReport();
        v.show();
        // 30 rows make two pages. The count is kept to show that the failed export leaves the
        // report on screen as it was.
        const int pages = v.pageCount();
        QVERIFY(pages > 0);
        setSaveFileChooser([&](QWidget *, const QString &, const QString &) { return path; });
        forms::scriptMessageBoxes(true);
        forms::clearShownMessages();
        v.findChild<QToolButton *>("Export")->click();
        // Exactly one message: the failure is told once and is not followed by the note about
        // where the file was saved.
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY2(forms::shownTexts().first().contains(words),
                 qPrintable(forms::shownTexts().first()));
        QVERIFY(v.isVisible());
        QCOMPARE(v.pageCount(), pages);
        // For the first case nothing may be left at the path. The device still exists afterwards
        // but is not a regular file, so the same check holds for both.
        QVERIFY(!QFileInfo(path).isFile());
        // The folder is to be stored only after a successful export, or the next dialog would open
        // in a place that cannot be written.
        QVERIFY(!QSettings("kestavo", "kestavo").contains("export/pdfFolder"));
        setSaveFileChooser(nullptr);
        forms::scriptMessageBoxes(false);
        QStandardPaths::setTestModeEnabled(false);
    }
};

// Creates the QApplication that the viewer's widgets and the font metrics need before running the
// tests. The moc output is included below because the class with Q_OBJECT is defined in a source
// file and not in a header.
QTEST_MAIN(TestReport)
#include "tst_report.moc"
