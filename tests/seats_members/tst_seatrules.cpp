// The reference rows of a new database, the tiers of the seat reservation window and the rows
// they store, the ward seats of a gram panchayat listed by district and block, the block list of
// a district named in a box, and the members view.
#include "platform/db/db.h"
#include "platform/glyph/glyph.h"
#include "seats_members/seatrules.h"
#include "tests/common/testdatabase.h"

#include <QtTest>

using namespace seats_members;

namespace {

// The rows overlap on purpose: districts 5 and 12 each have a block 'cjkSyh', and block code 1
// occurs under districts 0 and 12, so neither a block's name nor its code alone tells which block
// is meant. The caller needs a live TestDatabase first.
void seedGeography()
{
    // District 0 is a real row with a block of its own, so a lookup that turned an unknown name
    // into 0 would return 'ik[k.M' and be noticed.
    db::execute(QStringLiteral("INSERT INTO Dist VALUES (0, 'ik'), (5, 'vkxjk'), (12, 'eFkqjk')"));
    db::execute(QStringLiteral("INSERT INTO Tah VALUES (1, 0, 'ik[k.M'), (3, 5, 'cjkSyh'), "
                               "(4, 5, 'cksn'), (1, 12, 'cjkSyh')"));
}

} // namespace

class TestSeatRules : public QObject
{
    Q_OBJECT

private slots:
    // A new database carries the posts and the reserved categories, glyph-encoded as the
    // Devanagari they stand for.
    void referenceRows_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("posts by code")
            << "SELECT snm FROM seat ORDER BY scd"
            << QStringList{"प्रधान ग्राम पंचायत", "सदस्य ग्राम पंचायत", "सदस्य क्षेत्र पंचायत",
                           "सदस्य जिला पंचायत", "प्रमुख क्षेत्र पंचायत"};
        QTest::newRow("categories")
            << "SELECT jnm FROM jati"
            << QStringList{"अनुसूचित जाति", "अनुसूचित जाति स्त्री", "अनुसूचित जनजाति", "अनुसूचित जनजाति स्त्री",
                           "पिछड़ा वर्ग",   "पिछड़ा वर्ग स्त्री",   "स्त्री",          "अनारक्षित"};
    }
    void referenceRows()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, shown);
        TestDatabase fixture;
        QStringList got;
        for (const QString &codes : column(sql)) {
            QVERIFY2(!codes.contains(u'\''), qPrintable(codes)); // would break the readers
            got << glyph::toUnicode(codes);
        }
        // Comparing whole lists also catches a missing, extra or misplaced row.
        QCOMPARE(got, shown);
    }

    void tiers_data()
    {
        QTest::addColumn<QString>("pcode");
        QTest::addColumn<QString>("table");
        // Three columns are common to the tiers, and block and unit add one each: 3+1+1 gives 5
        // for the pradhan, 3+0+1 gives 4 for the zila member.
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("block");
        QTest::addColumn<bool>("unit");
        QTest::newRow("pradhan") << "1"
                                 << "Pradhan_Gram" << 5 << true << true;
        QTest::newRow("kshetra member") << "3"
                                        << "KhetraPan_Mem" << 5 << true << true;
        QTest::newRow("zila member") << "4"
                                     << "ZilaPan_Mem" << 4 << false << true;
        QTest::newRow("pramukh") << "5"
                                 << "pramuk_khestra" << 4 << true << false;
        // An empty table name marks a code that must give no tier; the other figures of such a row
        // are not looked at.
        QTest::newRow("gram member has its own window") << "2"
                                                        << "" << 0 << false << false;
        QTest::newRow("empty") << ""
                               << "" << 0 << false << false;
        // Begins with the valid code "1", so matching on the first character alone would fail
        // here.
        QTest::newRow("a return code") << "11"
                                       << "" << 0 << false << false;
    }
    void tiers()
    {
        QFETCH(QString, pcode);
        QFETCH(QString, table);
        QFETCH(int, columns);
        QFETCH(bool, block);
        QFETCH(bool, unit);
        const std::optional<SeatTier> tier = seatTier(pcode);
        QCOMPARE(tier.has_value(), !table.isEmpty());
        // Codes without a tier are done at this point; reading through the empty optional below
        // would be undefined.
        if (!tier)
            return;
        QCOMPARE(tier->table, table);
        QCOMPARE(tier->columns.size(), columns);
        QCOMPARE(tier->hasBlock, block);
        QCOMPARE(tier->hasUnit, unit);
    }

    // Each tier stores its values as given, in column order, apostrophes and empty texts
    // included; the same seat twice is two rows.
    void reservationsRoundTrip_data()
    {
        QTest::addColumn<QString>("pcode");
        QTest::newRow("pradhan") << "1";
        QTest::newRow("kshetra member") << "3";
        QTest::newRow("zila member") << "4";
        QTest::newRow("pramukh") << "5";
    }
    void reservationsRoundTrip()
    {
        QFETCH(QString, pcode);
        TestDatabase fixture;
        // Dereferenced unchecked, so the data rows may hold only codes that tiers() expects to
        // have a tier.
        const SeatTier tier = *seatTier(pcode);
        QStringList values;
        // Every value differs by its position, so two swapped columns would show. A five-column
        // tier ends up with v0, v1, v2, the category and an empty year.
        for (int i = 0; i < tier.columns.size(); ++i)
            values << QStringLiteral("v%1").arg(i);
        values[values.size() - 2] = QStringLiteral("vuq'lwfpr"); // apostrophe in the category
        values.last() = QString();                               // no year
        insertSeatReservation(tier, values);
        insertSeatReservation(tier, values);
        // Qt counts a null and an empty QString as equal, so this holds whichever of the two the
        // empty year is read back as.
        QCOMPARE(seatReservations(tier), (QList<QStringList>{values, values}));
        // The tables of the other tiers must stay empty, which shows that the insert went to this
        // tier's table alone.
        for (const QString &other : QStringList{"1", "3", "4", "5"})
            if (other != pcode)
                QVERIFY(seatReservations(*seatTier(other)).isEmpty());
    }

    // The list of a block shows the rows of every year of that district's block, not those of a
    // block of the same name in another district.
    void wardMembersOfBlock()
    {
        TestDatabase fixture;
        const auto add = [](const QString &yr, const QString &dnm, const QString &tnm,
                            const QString &gp) {
            WardSeats s{yr, dnm, tnm, gp, {QStringLiteral("a"), QStringLiteral("b")}};
            insertWardMember(s);
        };
        // Of these four rows only the first two match the query below: the third differs in
        // district, the fourth in block.
        add("2005", "vkxjk", "cjkSyh", "jkeiqj");
        add("2006", "vkxjk", "cjkSyh", "jkeiqj");
        add("2005", "eFkqjk", "cjkSyh", "lhrkiqj");
        add("2005", "vkxjk", "cksn", "uxyk");
        const QList<QStringList> rows = wardMembers("vkxjk", "cjkSyh");
        QCOMPARE(rows.size(), 2);
        // A listed row starts with district, block, panchayat and year, whereas WardSeats starts
        // with the year; the wards follow from index 4.
        QStringList first = {"vkxjk", "cjkSyh", "jkeiqj", "2005", "a", "b"};
        for (int w = 3; w <= kWards; ++w)
            first << QString(); // wards not given are stored empty
        QCOMPARE(rows.at(0), first);
        QCOMPARE(rows.at(1).at(3), QStringLiteral("2006"));
        // Read directly from the table, on the one row with block 'cksn', to check what was stored
        // and not only what wardMembers() gives back.
        QCOMPARE(column("SELECT ward15 FROM Ward_Member WHERE yr = '2005' AND tnm = 'cksn'"),
                 QStringList{QString()});
    }

    void blocksOfDistrict_data()
    {
        QTest::addColumn<QString>("district");
        QTest::addColumn<QStringList>("blocks");
        QTest::newRow("known") << "vkxjk" << QStringList{"cjkSyh", "cksn"};
        QTest::newRow("same block name elsewhere") << "eFkqjk" << QStringList{"cjkSyh"};
        QTest::newRow("unknown: not district 0") << "dkuiqj" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
        // Pasted unescaped into the SQL, this name would end the literal early; it has to count as
        // just another unknown district.
        QTest::newRow("apostrophe") << "vk'xjk" << QStringList{};
    }
    void blocksOfDistrict()
    {
        QFETCH(QString, district);
        QFETCH(QStringList, blocks);
        TestDatabase fixture;
        seedGeography();
        // The namespace is required: inside the class the plain name finds this test slot, which
        // takes no arguments, and the call would not compile.
        QCOMPARE(seats_members::blocksOfDistrict(district), blocks);
    }

    void categoriesOnce()
    {
        TestDatabase fixture;
        // A new database already holds categories, which would otherwise join the expected names.
        db::execute(QStringLiteral("DELETE FROM jati"));
        db::execute(QStringLiteral("INSERT INTO jati VALUES ('L=h'), ('fiNM+k oxZ'), ('L=h')"));
        QStringList names = categoryNames();
        // Sorted so that the check does not depend on the order in which categoryNames() gives
        // them.
        names.sort();
        QCOMPARE(names, (QStringList{"L=h", "fiNM+k oxZ"}));
    }

    // One view row per member, thirteen columns in the order the members list reads; the seat
    // gives post, place, villages and ward; a member with no seat still shows.
    void memberView()
    {
        TestDatabase fixture;
        seedGeography();
        // No member below holds seat 13; a view that failed to match members to seats would bring
        // it in as extra rows.
        db::execute(QStringLiteral("INSERT INTO seat_details VALUES "
                                   "(12, 5, 3, 'jkeiqj', '5', 2, 'xk1 xk2'), "
                                   "(13, 5, 4, 'uxyk', '1', 2, 'xk3')"));
        const auto member = [](int sno, const QString &seat, const QString &name) {
            QVariantList v = {sno, seat,    name,   "firk", "iq0", 41,     "",
                              "",  "lk{kj", "5000", 1,      1,     "[ksrh"};
            // The insert names no columns, so the count must fit exactly: 13 values above, 11
            // zeros and the year make the 25 placeholders.
            for (int i = 0; i < 11; ++i)
                v << 0;
            v << "2005";
            db::Statement s(QStringLiteral("INSERT INTO member_details VALUES "
                                           "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
            for (const QVariant &x : v)
                s.bind(x);
            s.exec();
        };
        member(1, "12", "jke");
        member(2, "", "ljyk");
        // Ordering by name puts the seated "jke" before the seatless "ljyk", so the checks below
        // can go by position.
        db::Statement s(QStringLiteral("SELECT * FROM Member_view ORDER BY name"));
        s.exec();
        // Read without a moveNext(): after exec() the statement already stands on the first row.
        QCOMPARE(s.text(2), QStringLiteral("jke"));
        // District 5, block 3 and post 2 of seat 12 must come out as their names, not as codes.
        const QStringList expect = {
            "2005",  "lnL; xzke iapk;r", "jke",    "firk",    "iq0", "41", "lk{kj", "5000",
            "vkxjk", "cjkSyh",           "jkeiqj", "xk1 xk2", "5"};
        for (int c = 0; c < expect.size(); ++c)
            QCOMPARE(s.text(c), expect.at(c));
        s.moveNext();
        QCOMPARE(s.text(2), QStringLiteral("ljyk"));
        QCOMPARE(s.text(1), QString());
        QCOMPARE(s.text(12), QString());
        s.moveNext();
        // The end after two rows proves that neither member was dropped or doubled.
        QVERIFY(s.eof());
    }
};

// Runs with a QCoreApplication, so no display is needed; the moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSeatRules)
#include "tst_seatrules.moc"
