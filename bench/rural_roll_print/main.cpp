// The printed rolls and the location-wise counts on a district-sized roll: 2,500 polling places
// and 2,000,000 voters (the database of bench_rural_roll, copied), with 300,000 revision
// entries added. Times the counts of each scope with their query plans, and re-creating a
// station's view and laying out its roll.
//
//   bench_rural_roll_print [database file]   (default /tmp/kestavo_bench_rollprint.db, made
//                                             from /tmp/kestavo_bench_rural.db on first run)
#include "platform/db/db.h"
#include "platform/report/report.h"
#include "rural_roll/rollcounts.h"
#include "rural_roll/rollprint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace rolls;
using namespace rural_roll;

namespace {

// This database is only copied; the revision entries go into the copy, so the one that
// bench_rural_roll reuses stays as it was.
const QString kSource = QStringLiteral("/tmp/kestavo_bench_rural.db");

qint64 count(const QString &table)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM ") + table).toLongLong();
}

// Every place copied into ele_loc1 with all three flags, and per place and kind 20 entries of
// 2006 and 20 of 2007.
void addRevisions()
{
    std::printf("adding revision entries ...\n");
    std::fflush(stdout);
    QElapsedTimer t;
    t.start();
    db::Transaction tx;
    db::execute(QStringLiteral("INSERT INTO ele_loc1 SELECT cd, dist, tah, grampan, inc_gram, "
                               "poll_statnmcd, poll_placenmcd, 'P', 'S', 'A' FROM ele_loc"));
    QSqlQuery ins(db::connection());
    // The placeholders take the serial shift, the kind and the year. One run copies the first 20
    // voters of every place, so six runs over 2,500 places give 300,000 entries.
    ins.prepare(QStringLiteral("INSERT INTO Voter_list1 SELECT cd, sno + ?, vno, add_hno, nm, "
                               "fh_nm, sex, age, ?, ? FROM Voter_list WHERE sno <= 20"));
    int shift = 1000;
    for (const char *kind : {"P", "S", "A"})
        for (int year : {2006, 2007}) {
            // The shift grows before it is bound: 1100 for the first group, up to 1600 for the
            // sixth. Serials 1 to 20 thus become 1101 to 1120, then 1201 to 1220, and the groups
            // of one place never share a serial.
            ins.addBindValue(shift += 100);
            ins.addBindValue(QString::fromLatin1(kind));
            ins.addBindValue(year);
            if (!ins.exec())
                throw db::Error(QStringLiteral("insert of revision entries failed"));
        }
    // The entries are committed as a whole, so a run that stops earlier leaves Voter_list1 empty,
    // and the count of 0 in main starts the work again.
    tx.commit();
    db::execute(QStringLiteral("ANALYZE"));
    std::printf("added in %.1f s\n", t.elapsed() / 1000.0);
}

double timeMs(const std::function<void()> &fn, int runs = 5)
{
    std::vector<double> v;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        fn();
        v.push_back(t.nsecsElapsed() / 1e6);
    }
    // The middle value is returned: index 2 of five runs, index 1 of three; runs must be at least
    // 1. fn returns nothing, so callers read its result from a captured variable, which holds that
    // of the last run.
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void plan(const QString &sql)
{
    QSqlQuery q(db::connection());
    // Nothing is bound here, so the statement must arrive with its values already written into the
    // text.
    q.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    while (q.next())
        std::printf("      %s\n", qPrintable(q.value(3).toString()));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral("/tmp/kestavo_bench_rollprint.db");
    try {
        if (!QFile::exists(path)) {
            if (!QFile::exists(kSource)) {
                std::fprintf(stderr, "run bench_rural_roll first (it builds %s)\n",
                             qPrintable(kSource));
                return 1;
            }
            // The copy is made only when the target is missing, so later runs reuse it together
            // with its revision entries.
            QFile::copy(kSource, path);
        }
        db::setDataFile(path);
        db::connect();
        // A database made before the index of the revised roll's join existed.
        db::execute(QStringLiteral("CREATE INDEX IF NOT EXISTS Voter_list1_cd_yr_type "
                                   "ON Voter_list1 (cd, yr, type)"));
        if (count(QStringLiteral("Voter_list1")) == 0)
            addRevisions();
        std::printf("%lld places, %lld voters, %lld revision entries in %s\n",
                    count(QStringLiteral("ele_loc")), count(QStringLiteral("Voter_list")),
                    count(QStringLiteral("Voter_list1")), qPrintable(path));

        // Any row will do for the district, as bench_rural_roll writes the same district name for
        // every place. The block, gram panchayat and station below are each read from the row with
        // the lowest cd, so they describe one place and can be combined.
        const QString district =
            db::scalar(QStringLiteral("SELECT dist FROM ele_loc LIMIT 1")).toString();
        const QString block =
            db::scalar(QStringLiteral("SELECT tah FROM ele_loc ORDER BY cd LIMIT 1")).toString();
        const QString grampan =
            db::scalar(QStringLiteral("SELECT grampan FROM ele_loc ORDER BY cd LIMIT 1"))
                .toString();
        const QString station =
            db::scalar(QStringLiteral("SELECT poll_placenmcd FROM ele_loc ORDER BY cd LIMIT 1"))
                .toString();

        std::printf("counts (target: a block or gram panchayat well under 1 s):\n");
        VoterCounts c;
        const QString bp = blockPrefix(PlaceTable::Places, district, block);
        const QString gp = gramPanchayatPrefix(PlaceTable::Places, district, block, grampan);
        double ms = timeMs([&] { c = countRoll(CountScope::WholeRoll, {}); }, 3);
        std::printf("  whole roll: %lld voters in %.0f ms\n", c.total, ms);
        // The prefix is worked out again inside the timed call, so the figure includes finding the
        // block's code as well as counting its voters.
        ms = timeMs([&] {
            c = countRoll(CountScope::Block, blockPrefix(PlaceTable::Places, district, block));
        });
        std::printf("  block %s: %lld voters in %.1f ms\n", qPrintable(bp), c.total, ms);
        // The upper bound is the prefix with its fifth character raised by one: 05@01 gives the
        // range from 05@01 up to, but not including, 05@02. After 05@09 comes 05@0: because the
        // colon follows 9. The range can be searched through an index on cd, which the substr test
        // alone does not allow. The prefix needs at least five characters.
        plan(QStringLiteral("SELECT count(*) FROM Voter_list WHERE cd >= '%1' AND cd < '%2' "
                            "AND substr(cd, 1, 5) = '%1'")
                 .arg(bp, bp.left(4) + QChar(bp.at(4).unicode() + 1)));
        ms = timeMs([&] {
            c = countRoll(CountScope::GramPanchayat,
                          gramPanchayatPrefix(PlaceTable::Places, district, block, grampan));
        });
        std::printf("  gram panchayat %s: %lld voters in %.1f ms\n", qPrintable(gp), c.total, ms);
        // With 20 entries for each place, kind and year, 2,500 places give 50,000 here.
        ms = timeMs(
            [&] { c = countRevisions(CountScope::WholeRoll, {}, QStringLiteral("P"), 2006); });
        std::printf("  revision, whole roll, additions 2006: %lld in %.1f ms\n", c.total, ms);
        ms = timeMs([&] {
            c = countRevisions(CountScope::Block,
                               blockPrefix(PlaceTable::RevisedPlaces, district, block),
                               QStringLiteral("P"), 2006);
        });
        std::printf("  revision, block, additions 2006: %lld in %.1f ms\n", c.total, ms);

        std::printf("printed rolls (target: well under 1 s for a station of 800 voters):\n");
        int pages = 0;
        // The view is created again on every run, so the time covers that and the layout of all
        // pages; the variable pages keeps the number from the last run.
        ms = timeMs([&] {
            createOriginalRollView(district, block, station);
            pages = int(report::newReport(QStringLiteral("com_poll1"))->run().pages.size());
        });
        std::printf("  original roll of %s: view and %d pages in %.1f ms\n", qPrintable(station),
                    pages, ms);
        // This plan has to wait until the runs above have created the view that it reads.
        plan(QStringLiteral("SELECT * FROM temp1 ORDER BY cd, sno"));
        ms = timeMs([&] {
            createRevisedRollView(district, block, station, *kindOfLetter(QStringLiteral("P")),
                                  2006);
            pages = int(report::newReport(QStringLiteral("com_poll_par"))->run().pages.size());
        });
        std::printf("  additions 2006 of the station: view and %d pages in %.1f ms\n", pages, ms);
        plan(QStringLiteral("SELECT * FROM tempr ORDER BY cd, sno"));
        std::printf("  station lists: %.2f ms (stations of the block)\n",
                    timeMs([&] { placeStations(district, block); }));
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    } catch (const report::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
