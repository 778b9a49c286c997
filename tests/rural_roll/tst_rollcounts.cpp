// The counting rules of the location-wise counts: which places give a block's or a gram
// panchayat's code prefix, and what is counted under a prefix, in the roll and among the
// revision entries of one kind and year.
#include "platform/db/db.h"
#include "rural_roll/rollcounts.h"
#include "tests/common/testdatabase.h"

#include <QtTest>

#include <memory>

using namespace rural_roll;

// Checks, against a small seeded database, how a place's code prefix is found and how voters are
// counted by sex under such a prefix. Each test, and each row of a data table, starts from a fresh
// database with the same rows, so a test may rewrite or delete them freely. The expected numbers
// follow from those rows, so a change to seed() means recounting them. Two further tests check
// that countRoll() stays right after writes made straight to Voter_list and after the database is
// reopened. The metatype declaration lets CountScope be a column of the data tables.
Q_DECLARE_METATYPE(rural_roll::CountScope)

class TestRollCounts : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

    // Block "cjkSyh" exists in two districts; gram panchayat "xk1" in two blocks; "xk3" has a
    // short code, whose prefix is the whole code.
    void seed()
    {
        // Codes abc1 and abc2 belong to the same gram panchayat and share their first nine
        // characters, so the prefix 05@03@abc covers both, while the first five, 05@03, cover the
        // whole block.
        db::execute(QStringLiteral("INSERT INTO ele_loc VALUES "
                                   "('05@03@abc1', 'vkxjk', 'cjkSyh', 'xk1', 'v', 'c', 'L1'), "
                                   "('05@03@abc2', 'vkxjk', 'cjkSyh', 'xk1', 'v', 'c', 'L2'), "
                                   "('05@03@xyz1', 'vkxjk', 'cjkSyh', 'xk2', 'v', 'c', 'L3'), "
                                   "('05@03@q', 'vkxjk', 'cjkSyh', 'xk3', 'v', 'c', 'L4'), "
                                   "('05@04@abc1', 'vkxjk', 'Nkrk', 'xk1', 'v', 'c', 'L5'), "
                                   "('07@01@abc1', 'eFkqjk', 'cjkSyh', 'xk1', 'v', 'c', 'L6')"));
        // Pairs of place code and sex: L=h is counted as female, iq0 as male, and x as neither.
        // The code 05@03@qq has no row in ele_loc, yet its voter still counts under block 05@03.
        // It also begins with 05@03@q, so it shows whether a short prefix is compared with the
        // whole code.
        const QList<QPair<QString, QString>> voters{
            {"05@03@abc1", "iq0"}, {"05@03@abc1", "L=h"}, {"05@03@abc1", "L=h"},
            {"05@03@abc2", "iq0"}, {"05@03@xyz1", "iq0"}, {"05@03@xyz1", "x"},
            {"05@04@abc1", "L=h"}, {"07@01@abc1", "iq0"}, {"07@01@abc1", "iq0"},
            {"05@03@q", "L=h"},    {"05@03@qq", "iq0"}};
        // Runs on through both loops, so the voters get 1 to 11 and the revision entries 12 to 16.
        int sno = 0;
        for (const auto &[cd, sex] : voters)
            db::execute(QStringLiteral("INSERT INTO Voter_list VALUES (?, ?, '1', 'h', 'n', 'f', "
                                       "?, 30, NULL)"),
                        {cd, ++sno, sex});
        // Only two of the six places are repeated here. Block Nkrk is left out on purpose of the
        // lookup among revised places, which must then find no prefix for it.
        db::execute(QStringLiteral(
            "INSERT INTO ele_loc1 VALUES "
            "('05@03@abc1', 'vkxjk', 'cjkSyh', 'xk1', 'v', 'c', 'L1', 'P', NULL, 'A'), "
            "('07@01@abc1', 'eFkqjk', 'cjkSyh', 'xk1', 'v', 'c', 'L6', 'P', NULL, NULL)"));
        struct Entry
        {
            const char *cd, *sex, *type;
            int yr;
        };
        // Neighbouring entries differ in one respect at a time: the third differs from the second
        // only in year, the fourth from the first only in type. A count that ignored the year
        // would find four P entries instead of the three of 2006.
        const Entry entries[]{{"05@03@abc1", "iq0", "P", 2006},
                              {"05@03@abc1", "L=h", "P", 2006},
                              {"05@03@abc1", "L=h", "P", 2005},
                              {"05@03@abc1", "iq0", "A", 2006},
                              {"07@01@abc1", "iq0", "P", 2006}};
        for (const Entry &e : entries)
            db::execute(QStringLiteral("INSERT INTO Voter_list1 VALUES (?, ?, '1', 'h', 'n', 'f', "
                                       "?, 30, ?, ?)"),
                        {QString::fromLatin1(e.cd), ++sno, QString::fromLatin1(e.sex),
                         QString::fromLatin1(e.type), e.yr});
    }

private slots:
    // Qt Test calls this before every test function and every data row. The database must exist
    // before seed(), because db::execute is given no connection of its own.
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        seed();
    }
    // Runs after every test, also a failed one. Without the reset, the assignment in init() would
    // build the next database before destroying the old one.
    void cleanup() { m_db.reset(); }

    void prefixes_data()
    {
        QTest::addColumn<bool>("revised");
        QTest::addColumn<QString>("district");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("grampan"); // empty: the block's prefix
        QTest::addColumn<QString>("prefix");
        QTest::newRow("block") << false << "vkxjk"
                               << "cjkSyh"
                               << ""
                               << "05@03";
        QTest::newRow("same block name, other district") << false << "eFkqjk"
                                                         << "cjkSyh"
                                                         << ""
                                                         << "07@01";
        // No seeded place lies in this block, so the lookup must give an empty prefix rather than
        // fail.
        QTest::newRow("block without places") << false << "vkxjk"
                                              << "jkeiqj"
                                              << ""
                                              << "";
        QTest::newRow("gram panchayat") << false << "vkxjk"
                                        << "cjkSyh"
                                        << "xk1"
                                        << "05@03@abc";
        QTest::newRow("same gram panchayat name, other block") << false << "vkxjk"
                                                               << "Nkrk"
                                                               << "xk1"
                                                               << "05@04@abc";
        // The code 05@03@q has seven characters, fewer than the nine a gram panchayat prefix
        // otherwise takes, so all of it is the prefix.
        QTest::newRow("short code") << false << "vkxjk"
                                    << "cjkSyh"
                                    << "xk3"
                                    << "05@03@q";
        QTest::newRow("gram panchayat without places") << false << "vkxjk"
                                                       << "cjkSyh"
                                                       << "xk9"
                                                       << "";
        QTest::newRow("revised block") << true << "vkxjk"
                                       << "cjkSyh"
                                       << ""
                                       << "05@03";
        // The block is in ele_loc but not in ele_loc1, so a prefix here would mean that the wrong
        // table was read.
        QTest::newRow("revised: block never revised") << true << "vkxjk"
                                                      << "Nkrk"
                                                      << ""
                                                      << "";
        QTest::newRow("revised gram panchayat") << true << "eFkqjk"
                                                << "cjkSyh"
                                                << "xk1"
                                                << "07@01@abc";
    }
    void prefixes()
    {
        QFETCH(bool, revised);
        QFETCH(QString, district);
        QFETCH(QString, block);
        QFETCH(QString, grampan);
        QFETCH(QString, prefix);
        const PlaceTable t = revised ? PlaceTable::RevisedPlaces : PlaceTable::Places;
        // An empty gram panchayat name selects the block lookup, so one data table serves both
        // functions.
        QCOMPARE(grampan.isEmpty() ? blockPrefix(t, district, block)
                                   : gramPanchayatPrefix(t, district, block, grampan),
                 prefix);
    }

    void rollCounts_data()
    {
        // The column types must match both the streamed values and the QFETCH types exactly, which
        // is why the counts are written with LL: a plain int would not fit a qint64 column.
        QTest::addColumn<CountScope>("scope");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("female");
        QTest::addColumn<qint64>("male");
        // A voter of neither sex counts in the total only.
        QTest::newRow("whole roll") << CountScope::WholeRoll << "" << 11LL << 4LL << 6LL;
        // Were the prefix applied, only the two voters of 07@01 would be counted.
        QTest::newRow("whole roll ignores a prefix")
            << CountScope::WholeRoll << "07@01" << 11LL << 4LL << 6LL;
        // The eight are three voters in abc1, one in abc2, two in xyz1 and one each in q and qq.
        // The x voter makes the total one more than females and males together.
        QTest::newRow("block holds all its gram panchayats")
            << CountScope::Block << "05@03" << 8LL << 3LL << 4LL;
        QTest::newRow("other district's block")
            << CountScope::Block << "07@01" << 2LL << 0LL << 2LL;
        QTest::newRow("gram panchayat")
            << CountScope::GramPanchayat << "05@03@abc" << 4LL << 2LL << 2LL;
        // Only the voter at 05@03@q counts. A plain starts-with match would take in 05@03@qq as
        // well and give two.
        QTest::newRow("short prefix is the whole code")
            << CountScope::GramPanchayat << "05@03@q" << 1LL << 1LL << 0LL;
        // Every code starts with the empty string, so an empty prefix has to be treated as no
        // place at all, or a block without places would show the whole roll.
        QTest::newRow("no place, no prefix") << CountScope::Block << "" << 0LL << 0LL << 0LL;
        QTest::newRow("prefix nobody has") << CountScope::Block << "09@09" << 0LL << 0LL << 0LL;
        // The quote would end an SQL string literal early, so the prefix has to reach the query as
        // data. The expected result is a zero count, not an SQL error.
        QTest::newRow("apostrophe in prefix")
            << CountScope::GramPanchayat << "05@03@a'b" << 0LL << 0LL << 0LL;
    }
    void rollCounts()
    {
        QFETCH(CountScope, scope);
        QFETCH(QString, prefix);
        QFETCH(qint64, total);
        QFETCH(qint64, female);
        QFETCH(qint64, male);
        QCOMPARE(countRoll(scope, prefix), (VoterCounts{total, female, male}));
    }

    void revisionCounts_data()
    {
        QTest::addColumn<CountScope>("scope");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("year");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("female");
        QTest::addColumn<qint64>("male");
        QTest::newRow("additions 2006") << CountScope::WholeRoll << ""
                                        << "P" << 2006 << 3LL << 1LL << 2LL;
        QTest::newRow("additions 2005") << CountScope::WholeRoll << ""
                                        << "P" << 2005 << 1LL << 1LL << 0LL;
        QTest::newRow("deletions 2006") << CountScope::WholeRoll << ""
                                        << "A" << 2006 << 1LL << 0LL << 1LL;
        QTest::newRow("corrections: none") << CountScope::WholeRoll << ""
                                           << "S" << 2006 << 0LL << 0LL << 0LL;
        QTest::newRow("year without entries") << CountScope::WholeRoll << ""
                                              << "P" << 2007 << 0LL << 0LL << 0LL;
        // An empty kind matches no entry; it does not mean entries of all kinds.
        QTest::newRow("no kind") << CountScope::WholeRoll << ""
                                 << "" << 2006 << 0LL << 0LL << 0LL;
        // The third P entry of 2006 lies in 07@01, so the prefix lowers the count from three to
        // two.
        QTest::newRow("block additions 2006") << CountScope::Block << "05@03"
                                              << "P" << 2006 << 2LL << 1LL << 1LL;
        QTest::newRow("gram panchayat additions 2006") << CountScope::GramPanchayat << "07@01@abc"
                                                       << "P" << 2006 << 1LL << 0LL << 1LL;
    }
    void revisionCounts()
    {
        QFETCH(CountScope, scope);
        QFETCH(QString, prefix);
        QFETCH(QString, kind);
        QFETCH(int, year);
        QFETCH(qint64, total);
        QFETCH(qint64, female);
        QFETCH(qint64, male);
        QCOMPARE(countRevisions(scope, prefix, kind, year), (VoterCounts{total, female, male}));
    }

    void emptyTablesCountZero()
    {
        // The places stay, only the voters and entries go. In SQL a sum over no rows is NULL, and
        // the counts must still come out as zeros.
        db::execute(QStringLiteral("DELETE FROM Voter_list"));
        db::execute(QStringLiteral("DELETE FROM Voter_list1"));
        QCOMPARE(countRoll(CountScope::WholeRoll, {}), VoterCounts{});
        QCOMPARE(countRevisions(CountScope::WholeRoll, {}, QStringLiteral("P"), 2006),
                 VoterCounts{});
    }

    // The counts by place and sex follow every kind of write to the roll: new voters, the shift
    // of a renumbering, a correction of sex, a move to another place, a delete.
    void countsFollowEveryChange()
    {
        // Counts from the voter rows themselves, as an independent measure for countRoll(). The
        // CASE sends a NULL sex to zero, so such a voter adds to the total only, and coalesce
        // turns the NULL sum of an empty selection into 0.
        const auto direct = [](const QString &where) {
            VoterCounts c;
            db::Statement s(
                QStringLiteral("SELECT count(*), "
                               "coalesce(sum(CASE WHEN sex = 'L=h' THEN 1 ELSE 0 END), 0), "
                               "coalesce(sum(CASE WHEN sex = 'iq0' THEN 1 ELSE 0 END), 0) "
                               "FROM Voter_list WHERE ") +
                where);
            s.exec();
            return VoterCounts{s.integer(0), s.integer(1), s.integer(2)};
        };
        // A failed QCOMPARE returns from this lambda only: the test is marked as failed, but the
        // later steps still run.
        const auto check = [&] {
            QCOMPARE(countRoll(CountScope::WholeRoll, {}), direct(QStringLiteral("1 = 1")));
            QCOMPARE(countRoll(CountScope::Block, QStringLiteral("05@03")),
                     direct(QStringLiteral("substr(cd, 1, 5) = '05@03'")));
        };
        check();
        // Adds a plain voter, one without a sex and one without a place code. The whole roll goes
        // from 11 to 14, but the block only from 8 to 10, since a NULL code matches no prefix.
        db::execute(QStringLiteral("INSERT INTO Voter_list VALUES ('05@03@abc1', 1, '1', 'h', "
                                   "'n', 'f', 'L=h', 30, NULL), ('05@03@new', 1, '1', 'h', 'n', "
                                   "'f', NULL, 30, NULL), (NULL, 1, '1', 'h', 'n', 'f', 'iq0', 30, "
                                   "NULL)"));
        check();
        db::execute(QStringLiteral("UPDATE Voter_list SET sno = sno + 1 WHERE cd = '05@03@abc1'"));
        check();
        // Three voters change sex, two seeded and one just added: the whole roll goes from 5
        // female and 7 male to 2 and 10, and the total stays 14.
        db::execute(QStringLiteral("UPDATE Voter_list SET sex = 'iq0' WHERE cd = '05@03@abc1' "
                                   "AND sex = 'L=h'"));
        check();
        // Two voters leave the block, which drops from 10 to 8, while the whole roll keeps its 14.
        db::execute(
            QStringLiteral("UPDATE Voter_list SET cd = '05@04@abc1' WHERE cd = '05@03@xyz1'"));
        check();
        // Removes four voters at abc1 and the one without a code, leaving 9 in the roll and 4 in
        // the block.
        db::execute(QStringLiteral("DELETE FROM Voter_list WHERE cd = '05@03@abc1' OR cd IS NULL"));
        check();
        db::execute(QStringLiteral("DELETE FROM Voter_list"));
        QCOMPARE(countRoll(CountScope::WholeRoll, {}), VoterCounts{});
    }

    // A roll stored before the counts existed is counted when the database is opened.
    void rollOfAnOlderDatabaseIsCounted()
    {
        SKIP_ON_SERVER();
        const VoterCounts before = countRoll(CountScope::WholeRoll, {});
        // Makes sure the comparison at the end is not between two empty counts.
        QCOMPARE(before.total, 11);
        // With the stored counts gone and the version set back, the same result after reopening
        // can come only from a new count of the voters. The file belongs to m_db, which must stay
        // alive until the test ends.
        db::execute(QStringLiteral("DELETE FROM Voter_list_count"));
        db::execute(QStringLiteral("PRAGMA user_version = 0")); // as a database of an older build
        db::close();
        db::setDataFile(QString());
        db::setDataFile(m_db->path());
        db::connect();
        QCOMPARE(countRoll(CountScope::WholeRoll, {}), before);
    }
};

// Supplies main() and runs the private slots. The class is defined in a .cpp file, so its moc
// output has to be included below it.
QTEST_MAIN(TestRollCounts)
#include "tst_rollcounts.moc"
