// The voter search rule: what a serial or name prefix matches, the order, and reading the
// matches page by page without losing or repeating a row.
#include "platform/db/db.h"
#include "rural_roll/votersearch.h"
#include "tests/common/testdatabase.h"

#include <QRegularExpression>
#include <QtTest>

using rural_roll::VoterSearch;

namespace {

// Only cd varies; the other six columns get filler, so a test can name a place by its key alone.
void addPlace(const QString &cd)
{
    db::execute(QStringLiteral("INSERT INTO ele_loc VALUES (?, 'd', 't', 'g', 'i', 'c', 's')"),
                {cd});
}

// The parameters sno and nm are QVariant so that a caller can pass an empty QVariant for NULL, as
// matches() does for the voter without a name.
void addVoter(const QString &cd, const QVariant &sno, const QVariant &nm)
{
    db::execute(QStringLiteral("INSERT INTO Voter_list VALUES (?, ?, 'w', 'h', ?, 'f', 'iq0', "
                               "40, NULL)"),
                {cd, sno, nm});
}

// Reading moves the search forward, so this uses it up. An empty page is the only end signal; a
// page shorter than pageSize does not stop the loop.
QList<QStringList> all(VoterSearch &search, int pageSize = VoterSearch::kPageSize)
{
    QList<QStringList> rows;
    for (QList<QStringList> page = search.nextPage(pageSize); !page.isEmpty();
         page = search.nextPage(pageSize))
        rows += page;
    return rows;
}

// "cd/sno/nm" of each row.
QStringList keys(const QList<QStringList> &rows)
{
    // A result row holds seven place columns and then seven voter columns: cd is at index 3, sno
    // at 7 and nm at 10. A NULL name reads as empty text, so that voter's key ends in a slash, as
    // in "01@01@1/2/".
    QStringList out;
    for (const QStringList &r : rows)
        out << r[3] + u'/' + r[7] + u'/' + r[10];
    return out;
}

} // namespace

// Qt Test runs each private slot as a test, once per row of the slot with the same name plus _data
// where there is one.
class TestVoterSearch : public QObject
{
    Q_OBJECT

private slots:
    void matches_data();
    void matches();
    void rowsCarryThePlace();
    void pagesListEveryRowOnce_data();
    void pagesListEveryRowOnce();
    void prefixSuccessor();
    void searchProbesThePlacesIndexes_data();
    void searchProbesThePlacesIndexes();
};

// The expected lists are in order of cd and then of the serial as a number: 2 comes before 10 and
// 19 before 100, which text order would not give.
void TestVoterSearch::matches_data()
{
    QTest::addColumn<bool>("byName");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("expected");
    // Places 01@01@1 and 01@01@2; 09@09@9 has voters but no place.
    QTest::newRow("serial 1: 1, 10 to 19, 100 on, in place order")
        << false << "1"
        << QStringList{"01@01@1/1/jke", "01@01@1/10/jke dqekj", "01@01@1/19/Jke", "01@01@1/100/a%b",
                       "01@01@2/1/jkeiky"};
    // A serial prefix works on the decimal digits: 10 takes in 10 and 100 but neither 1 nor 19.
    QTest::newRow("serial 10") << false << "10"
                               << QStringList{"01@01@1/10/jke dqekj", "01@01@1/100/a%b"};
    QTest::newRow("serial 0 only matches 0") << false << "0" << QStringList{};
    QTest::newRow("serial text that is no number") << false << "x" << QStringList{};
    // The voter with serial 2 has no name and is still listed here, while the empty name prefix
    // below leaves it out. The voter of 09@09@9 is in neither list, because its place has no row
    // in ele_loc.
    QTest::newRow("empty serial lists every voter")
        << false << "" << QStringList{"01@01@1/1/jke",   "01@01@1/2/",      "01@01@1/10/jke dqekj",
                                      "01@01@1/19/Jke",  "01@01@1/100/a%b", "01@01@1/200/jk_x",
                                      "01@01@2/1/jkeiky"};
    QTest::newRow("name prefix across places")
        << true << "jke"
        << QStringList{"01@01@1/1/jke", "01@01@1/10/jke dqekj", "01@01@2/1/jkeiky"};
    QTest::newRow("case counts") << true << "J" << QStringList{"01@01@1/19/Jke"};
    // The blank shuts out both "jke" and "jkeiky", so the prefix must reach the search untrimmed.
    QTest::newRow("a trailing blank is part of the prefix")
        << true << "jke " << QStringList{"01@01@1/10/jke dqekj"};
    QTest::newRow("% is a letter") << true << "a%" << QStringList{"01@01@1/100/a%b"};
    // As a LIKE wildcard the underscore would also let in "jke", "jke dqekj" and "jkeiky"; only
    // "jk_x" may match.
    QTest::newRow("_ is a letter") << true << "jk_" << QStringList{"01@01@1/200/jk_x"};
    // An apostrophe would end a quoted SQL literal early; the search must return no rows here, not
    // fail.
    QTest::newRow("apostrophe") << true << "'" << QStringList{};
    QTest::newRow("empty name lists every voter with a name")
        << true << "" << QStringList{"01@01@1/1/jke",   "01@01@1/10/jke dqekj", "01@01@1/19/Jke",
                                     "01@01@1/100/a%b", "01@01@1/200/jk_x",     "01@01@2/1/jkeiky"};
}

// Places and voters go in against the expected order, so the order of the result has to come from
// the search and not from the order of insertion.
void TestVoterSearch::matches()
{
    QFETCH(bool, byName);
    QFETCH(QString, prefix);
    QFETCH(QStringList, expected);
    TestDatabase fixture;
    addPlace(QStringLiteral("01@01@2"));
    addPlace(QStringLiteral("01@01@1"));
    addVoter(QStringLiteral("01@01@2"), 1, QStringLiteral("jkeiky"));
    addVoter(QStringLiteral("01@01@1"), 200, QStringLiteral("jk_x"));
    addVoter(QStringLiteral("01@01@1"), 100, QStringLiteral("a%b"));
    addVoter(QStringLiteral("01@01@1"), 19, QStringLiteral("Jke"));
    addVoter(QStringLiteral("01@01@1"), 10, QStringLiteral("jke dqekj"));
    addVoter(QStringLiteral("01@01@1"), 2, QVariant()); // no name
    addVoter(QStringLiteral("01@01@1"), 1, QStringLiteral("jke"));
    addVoter(QStringLiteral("09@09@9"), 1, QStringLiteral("jke")); // no place
    VoterSearch search(byName ? VoterSearch::Name : VoterSearch::Serial, prefix);
    QCOMPARE(keys(all(search)), expected);
}

// Pins the layout of a row: cd moves from first in ele_loc to index 3, the voter's own cd is not
// repeated, and the last Voter_list column ('X') is left out. Numbers come back as text, and the
// SQL literal '''' is a single apostrophe.
void TestVoterSearch::rowsCarryThePlace()
{
    TestDatabase fixture;
    db::execute(QStringLiteral("INSERT INTO ele_loc VALUES ('05@03@001', 'ftyk', 'CykWd', "
                               "'xzke', 'lfEefyr', 'dsUnz', 'LFky')"));
    db::execute(QStringLiteral("INSERT INTO Voter_list VALUES ('05@03@001', 7, '3', 'edku 4', "
                               "'jke', '''', 'L=h', 31, 'X')"));
    VoterSearch search(VoterSearch::Serial, QStringLiteral("7"));
    QCOMPARE(all(search),
             (QList<QStringList>{{"ftyk", "CykWd", "xzke", "05@03@001", "lfEefyr", "dsUnz", "LFky",
                                  "7", "3", "edku 4", "jke", "'", "L=h", "31"}}));
}

void TestVoterSearch::pagesListEveryRowOnce_data()
{
    // The data comes to 480 voters: 30 places with 16 rows each. Pages of 3 split a run at once:
    // serial 5 fills rows 5 to 7 of the first place, and the second page ends after row 6. A page
    // of 10000 holds everything.
    QTest::addColumn<bool>("byName");
    QTest::addColumn<int>("pageSize");
    QTest::newRow("names, pages of 1") << true << 1;
    QTest::newRow("names, pages of 7") << true << 7;
    QTest::newRow("serials, pages of 3") << false << 3;
    QTest::newRow("serials, one page") << false << 10000;
}

// Serial numbers repeat within a place (and pages end inside such a run), names repeat, and a
// place has no matching voter: the pages together are the whole result in order, each row once.
void TestVoterSearch::pagesListEveryRowOnce()
{
    QFETCH(bool, byName);
    QFETCH(int, pageSize);
    TestDatabase fixture;
    QStringList expected;
    // One transaction spans all the inserts, so they are not committed one by one; it is committed
    // before the search is built.
    db::Transaction t;
    // Enough places for several windows of the search, and a stretch of places with no voter
    // longer than a window.
    for (int p = 10; p <= 60; ++p) {
        // The number always has two digits, so the text order of cd equals the loop order and
        // expected can be filled while inserting.
        const QString cd = QStringLiteral("02@01@%1").arg(p);
        addPlace(cd);
        if (p == 14 || (p >= 20 && p < 40))
            continue;
        for (int s = 1; s <= 12; ++s) {
            const int copies = s % 5 == 0 ? 3 : 1; // serials 5 and 10 three times
            for (int c = 0; c < copies; ++c) {
                // The copies of one serial are named jke0, jke1 and jke2, which makes cd, serial
                // and name together unique.
                const QString nm = QStringLiteral("jke%1").arg(c);
                addVoter(cd, s, nm);
                expected << cd + u'/' + QString::number(s);
            }
        }
    }
    t.commit();
    // Both prefixes match every voter inserted, the name by "jke" and the serial by being empty,
    // so one expected list serves all the data rows.
    VoterSearch search(byName ? VoterSearch::Name : VoterSearch::Serial,
                       byName ? QStringLiteral("jke") : QString());
    const QList<QStringList> rows = all(search, pageSize);
    QStringList got, names;
    for (const QStringList &r : rows) {
        got << r[3] + u'/' + r[7];
        names << r[3] + u'/' + r[7] + u'/' + r[10];
    }
    // This compares cd and serial only, so voters sharing a serial may come in any order. It would
    // miss one copy returned twice in place of another, which the set of names below catches.
    QCOMPARE(got, expected);
    // Within a run of one serial number every voter comes once.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    // A finished search stays finished: asking again gives an empty page and does not start over.
    QVERIFY(search.nextPage(pageSize).isEmpty());
}

void TestVoterSearch::searchProbesThePlacesIndexes_data()
{
    // The prefixes differ widely in how much they match: "jke" fits every seventh voter, "zzz"
    // none, and serial 1 fits 111 of the 250 voters in each place (1, 10 to 19, 100 to 199).
    QTest::addColumn<bool>("byName");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("name") << true << "jke";
    QTest::newRow("rare name") << true << "zzz";
    QTest::newRow("serial") << false << "1";
}

// A roll of 200 places and 50,000 voters entered place by place, with the planner's statistics:
// neither the first screen nor a later page of the search plans a read of the whole voters' table,
// whatever the database estimates the matches to be.
void TestVoterSearch::searchProbesThePlacesIndexes()
{
    QFETCH(bool, byName);
    QFETCH(QString, prefix);
    TestDatabase fixture;
    db::execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
        "INSERT INTO ele_loc SELECT '05@01@' || (1000 + i), 'd', 't', 'g', 'i', 'c', 's' FROM n"));
    // Integer division gives each place 250 voters in a row: i = 249 is serial 250 of 05@01@1001,
    // and i = 250 is serial 1 of 05@01@1002. The last, i = 49999, falls in 05@01@1200, the last
    // place inserted above.
    db::execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 49999) "
        "INSERT INTO Voter_list SELECT '05@01@' || (1001 + i / 250), 1 + i % 250, 'w', 'h', "
        "CASE WHEN i % 7 = 0 THEN 'jke ' || i ELSE 'dqekj ' || i END, 'f', 'iq0', 40, NULL "
        "FROM n"));
    // Has to follow the inserts, since the statistics describe the tables as they are when it
    // runs.
    db::execute(QStringLiteral("ANALYZE"));
    VoterSearch search(byName ? VoterSearch::Name : VoterSearch::Serial, prefix);
    // The first pass explains the query of a fresh search, the second that of a search which has
    // already read a page.
    for (const int limit : {VoterSearch::kFirstPageSize, VoterSearch::kPageSize}) {
        const QString explain = TestDatabase::onServer() ? QStringLiteral("EXPLAIN ")
                                                         : QStringLiteral("EXPLAIN QUERY PLAN ");
        db::Statement plan(explain + search.pageSql());
        // The values are bound in the order pageValues gives them, which must be that of the
        // placeholders in pageSql. Both are taken before nextPage moves the search on.
        for (const QVariant &v : search.pageValues(limit))
            plan.bind(v);
        QStringList steps;
        // The step's text is in the last column of either plan: SQLite puts id columns before it,
        // PostgreSQL returns a single column.
        for (plan.exec(); !plan.eof(); plan.moveNext())
            steps << plan.text(plan.columnNames().size() - 1);
        const QString text = steps.join(u'\n');
        // The first pattern is PostgreSQL's wording, the second SQLite's. The latter relies on
        // pageSql giving the voters' table the alias b, and it lets "SCAN b USING ..." pass, as
        // that goes through an index. MultilineOption makes $ match at the end of each step.
        const bool wholeTable =
            text.contains(QLatin1String("Seq Scan on voter_list"), Qt::CaseInsensitive) ||
            text.contains(QRegularExpression(QStringLiteral("SCAN b( |$)(?!USING)"),
                                             QRegularExpression::MultilineOption));
        QVERIFY2(!wholeTable, qPrintable(text));
        // Moves the search past its first page, so that the next pass explains a continuing query.
        search.nextPage(limit);
    }
}

// The successor is an exclusive upper bound: strings starting with "jke" sort from "jke" up to but
// not including "jkf". The last code unit is raised by one; 0xFFFF cannot be raised, so it is
// dropped and the unit before it goes up instead, "a" to "b". An empty prefix has no bound and
// gives nullopt.
void TestVoterSearch::prefixSuccessor()
{
    QCOMPARE(rural_roll::prefixSuccessor(QStringLiteral("jke")), QStringLiteral("jkf"));
    QCOMPARE(rural_roll::prefixSuccessor(QStringLiteral("a ")), QStringLiteral("a!"));
    QCOMPARE(rural_roll::prefixSuccessor(QStringLiteral("Ø")), QStringLiteral("Ù"));
    QCOMPARE(rural_roll::prefixSuccessor(QStringLiteral("a") + QChar(0xFFFF)), QStringLiteral("b"));
    QCOMPARE(rural_roll::prefixSuccessor(QString()), std::nullopt);
}

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is defined in
// this .cpp and not in a header.
QTEST_MAIN(TestVoterSearch)
#include "tst_votersearch.moc"
