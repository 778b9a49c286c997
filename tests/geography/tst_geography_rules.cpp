/*
 * Checks the numbering, lookup and code-format rules of the geography functions against rows
 * inserted with plain SQL, plus two quote filters from the shell. Tests that touch the database
 * construct a TestDatabase first and then alternate inserts with calls, so each expectation
 * depends on the rows added so far in that test. The expected values assume that tables start
 * empty. Two numbering styles appear: districts take the lowest free code, while blocks and urban
 * codes continue after the highest one used.
 */
#include "geography/locationcodes.h"
#include "geography/lookups.h"
#include "platform/db/db.h"
#include "shell/filters.h"
#include "tests/common/testdatabase.h"

#include <QtTest>

using namespace geography;

// Qt Test finds the private slots through the meta-object and runs them as tests; a slot ending in
// _data supplies the rows for the slot it is named after.
class TestGeographyRules : public QObject
{
    Q_OBJECT

private slots:
    void blockAndGrampanNumbering();
    void districtCodes_data();
    void districtCodes();
    void sameBlockNameInTwoDistricts();
    void urbanTahsilAndBodyNumbering();
    void namesCompareWithoutTrailingBlanksButWithCase();
    void codePrefix_data();
    void codePrefix();
    void urbanCodesPerDistrictAndTahsil();
    void urbanCodesStopAt9999();
    void apostropheFilters();
};

void TestGeographyRules::blockAndGrampanNumbering()
{
    TestDatabase fixture;
    db::execute(QStringLiteral("INSERT INTO Dist VALUES (1, 'A')"));
    QCOMPARE(nextBlockCode(1), 1);
    // The values are block code, district code and name, so both blocks belong to district 1 and
    // the next code there is 3.
    db::execute(QStringLiteral("INSERT INTO Tah VALUES (1, 1, 'B1'), (2, 1, 'B2')"));
    QCOMPARE(nextBlockCode(1), 3);
    QCOMPARE(nextBlockCode(2), 1); // codes are per district

    QCOMPARE(nextGrampanNumber(1, 1), 1); // first gram panchayat, or an urban body before any
    for (int g = 1; g <= 5; ++g)
        db::execute(QStringLiteral("INSERT INTO Grampan VALUES (1, 1, ?, 'g', 'N')"), {g});
    QCOMPARE(nextGrampanNumber(1, 1), 6);
    db::execute(QStringLiteral("INSERT INTO Grampan VALUES (1, 1, 6, 'u', 'Y')"));
    QCOMPARE(nextGrampanNumber(1, 1), 6); // urban bodies do not advance the numbers
    QCOMPARE(nextGrampanNumber(1, 2), 1);

    // Block codes keep their two digits in location codes.
    db::execute(QStringLiteral("INSERT INTO Tah VALUES (99, 1, 'last')"));
    // Codes 3 to 98 are still free in district 1, yet the call must throw: blocks continue from
    // the highest code, and 99 + 1 would need a third digit.
    QVERIFY_THROWS_EXCEPTION(db::Error, nextBlockCode(1));
    // Block 2 has no other rows, so this one alone decides the outcome: the next number would be
    // 32768, which must be refused.
    db::execute(QStringLiteral("INSERT INTO Grampan VALUES (1, 2, 32767, 'g', 'N')"));
    QVERIFY_THROWS_EXCEPTION(db::Error, nextGrampanNumber(1, 2));
}

void TestGeographyRules::districtCodes_data()
{
    QTest::addColumn<QList<int>>("codes"); // districts already there
    QTest::addColumn<int>("next");         // 0: refused
    QList<int> all;
    for (int c = 1; c <= 99; ++c)
        all << c;
    QTest::newRow("first") << QList<int>{} << 1;
    QTest::newRow("after 1, 2") << QList<int>{1, 2} << 3;
    QTest::newRow("gap below") << QList<int>{2, 3} << 1;
    QTest::newRow("gap between") << QList<int>{1, 2, 5} << 3;
    // mid(0, 98) takes 98 entries from index 0, which are codes 1 to 98.
    QTest::newRow("last free is 99") << all.mid(0, 98) << 99;
    // Highest plus one would give 100 here, so this row passes only if the gap at 2 is found.
    QTest::newRow("high codes taken, gap low") << QList<int>{1, 98, 99} << 2;
    QTest::newRow("all 99 taken") << all << 0;
}

void TestGeographyRules::districtCodes()
{
    QFETCH(QList<int>, codes);
    QFETCH(int, next);
    TestDatabase fixture;
    for (int c : codes)
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (?, ?)"),
                    {c, QStringLiteral("d%1").arg(c)});
    if (next)
        QCOMPARE(nextDistrictCode(), next);
    else
        QVERIFY_THROWS_EXCEPTION(db::Error, nextDistrictCode());
}

void TestGeographyRules::sameBlockNameInTwoDistricts()
{
    TestDatabase fixture;
    db::execute(QStringLiteral("INSERT INTO Dist VALUES (1, 'A'), (2, 'B')"));
    // Name x has code 1 in district 1 but code 2 in district 2, so a lookup that ignored the
    // district would fail one of the next two checks.
    db::execute(QStringLiteral("INSERT INTO Tah VALUES (1, 1, 'x'), (1, 2, 'other'), (2, 2, 'x')"));
    QCOMPARE(blockCode(1, QStringLiteral("x")), std::optional<int>(1));
    QCOMPARE(blockCode(2, QStringLiteral("x")), std::optional<int>(2));
    // Two blocks match and either code would do, so only the presence of a result is checked.
    QVERIFY(blockCodeByName(QStringLiteral("x")).has_value());
    QCOMPARE(blockCode(1, QStringLiteral("none")), std::nullopt);
    QCOMPARE(districtCode(QStringLiteral("B")), std::optional<int>(2));
    QCOMPARE(districtCode(QStringLiteral("C")), std::nullopt);
    QCOMPARE(blockNames(2), (QStringList{QStringLiteral("other"), QStringLiteral("x")}));
}

void TestGeographyRules::urbanTahsilAndBodyNumbering()
{
    TestDatabase fixture;
    // No Dist row exists for district 3; numbering works without one.
    QCOMPARE(nextUrbanTahsilCode(3), 1);
    db::execute(QStringLiteral("INSERT INTO tah1 VALUES (1, 3, 't1'), (2, 3, 't2')"));
    QCOMPARE(nextUrbanTahsilCode(3), 3);
    QCOMPARE(nextUrbanBodyNumber(3, 2), 1);
    // The row holds body number, tahsil and district, the reverse of the (district, tahsil) order
    // of the call's arguments.
    db::execute(QStringLiteral("INSERT INTO nagar VALUES (1, 2, 3, 'n1')"));
    QCOMPARE(nextUrbanBodyNumber(3, 2), 2);
    QCOMPARE(nextUrbanBodyNumber(3, 1), 1);
    QVERIFY(urbanTahsilNameExists(QStringLiteral("t2")));
    QVERIFY(urbanBodyNameExists(QStringLiteral("n1")));
    QCOMPARE(urbanTahsilCode(3, QStringLiteral("t2")), std::optional<int>(2));
}

void TestGeographyRules::namesCompareWithoutTrailingBlanksButWithCase()
{
    TestDatabase fixture;
    db::execute(QStringLiteral("INSERT INTO Dist VALUES (1, 'ftyk')"));
    QVERIFY(districtNameExists(QStringLiteral("ftyk  ")));
    QVERIFY(!districtNameExists(QStringLiteral("FTYK"))); // another word in the glyph encoding
}

void TestGeographyRules::codePrefix_data()
{
    QTest::addColumn<int>("dcd");
    QTest::addColumn<int>("tcd");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("5/3") << 5 << 3 << "05@03@";
    QTest::newRow("12/4") << 12 << 4 << "12@04@";
    QTest::newRow("7/11") << 7 << 11 << "07@11@";
    QTest::newRow("0/0 before any pick") << 0 << 0 << "00@00@";
}

void TestGeographyRules::codePrefix()
{
    QFETCH(int, dcd);
    QFETCH(int, tcd);
    QFETCH(QString, prefix);
    // The qualification is required: inside this class, the plain name would find the test slot,
    // which takes no arguments.
    QCOMPARE(geography::codePrefix(dcd, tcd), prefix);
}

void TestGeographyRules::urbanCodesPerDistrictAndTahsil()
{
    TestDatabase fixture;
    const auto add = [](const QString &cd) {
        db::execute(QStringLiteral("INSERT INTO ele_loc_nigam (cd) VALUES (?)"), {cd});
    };
    QCOMPARE(nextUrbanCode(5, 2), QStringLiteral("05@02@u1001"));
    for (int n = 1001; n <= 1007; ++n)
        add(QStringLiteral("05@02@u%1").arg(n));
    QCOMPARE(nextUrbanCode(5, 2), QStringLiteral("05@02@u1008"));
    QCOMPARE(nextUrbanCode(5, 12), QStringLiteral("05@12@u1001"));
    add(QStringLiteral("05@12@u1040"));
    QCOMPARE(nextUrbanCode(5, 2), QStringLiteral("05@02@u1008"));
    // Tahsil 1 must stay at its starting number although tahsil 12 has rows; the zero padding
    // keeps 05@01@ distinct from 05@12@.
    QCOMPARE(nextUrbanCode(5, 1), QStringLiteral("05@01@u1001"));
}

void TestGeographyRules::urbanCodesStopAt9999()
{
    TestDatabase fixture;
    // A single row is enough, because the next number follows the highest suffix and not the row
    // count.
    db::execute(QStringLiteral("INSERT INTO ele_loc_nigam (cd) VALUES ('05@02@u9998')"));
    QCOMPARE(nextUrbanCode(5, 2), QStringLiteral("05@02@u9999"));
    db::execute(QStringLiteral("INSERT INTO ele_loc_nigam (cd) VALUES ('05@02@u9999')"));
    // The next suffix would be 10000, a fifth digit, so the call must throw.
    QVERIFY_THROWS_EXCEPTION(db::Error, nextUrbanCode(5, 2));
}

void TestGeographyRules::apostropheFilters()
{
    // Each filter turns both apostrophes into the same mark, whatever their position in the text;
    // the caller picks opening or closing.
    QCOMPARE(shell::openingQuotes(QStringLiteral("'k'")), QStringLiteral("“k“"));
    QCOMPARE(shell::closingQuotes(QStringLiteral("'k'")), QStringLiteral("”k”"));
}

// The guiless main creates a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestGeographyRules)
#include "tst_geography_rules.moc"
