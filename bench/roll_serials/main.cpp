// Dense serial numbers on a district-sized roll: 1,000 polling places of 2,000 voters each.
// Times what the upkeep and entry windows wait for at one place: inserting at serial 1 (every
// voter of the place moves up by one), deleting serial 1, appending the next voter, and
// reading the place's list; prints the plans of the shift and the list, which must go through
// the index on (cd, sno) and never scan the voters' table.
//
//   bench_roll_serials [database file]   (default /tmp/kestavo_bench_serials.db; built once)
#include "platform/db/db.h"
#include "rural_roll/serials.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Both counts feed the build and the completeness test in main, so a change that alters their
// product of 2,000,000 makes the next run rebuild the database.
constexpr int kPlaces = 1000;
constexpr int kVotersPerPlace = 2000;

// The place number is padded to four digits, so 500 gives 05@03@0500 and 1000 still fits; text
// order of the codes is then number order.
QString placeCode(int p)
{
    return QStringLiteral("05@03@%1").arg(p, 4, 10, QLatin1Char('0'));
}

void build()
{
    std::printf("building %d places of %d voters ...\n", kPlaces, kVotersPerPlace);
    std::fflush(stdout);
    QElapsedTimer t;
    t.start();
    // One transaction holds all the inserts, so SQLite flushes for the commit and not for each of
    // the 2,000,000 rows.
    db::Transaction tx;
    QSqlQuery voter(db::connection());
    voter.prepare(QStringLiteral("INSERT INTO Voter_list VALUES (?, ?, '1', 'h', 'jke', 'f', "
                                 "'iq0', 40, NULL)"));
    for (int p = 1; p <= kPlaces; ++p) {
        const QString cd = placeCode(p);
        for (int s = 1; s <= kVotersPerPlace; ++s) {
            voter.addBindValue(cd);
            voter.addBindValue(s);
            if (!voter.exec())
                throw db::Error(voter.lastError().text());
        }
    }
    tx.commit();
    // The statistics are gathered once the rows are in, so that the planner knows the real size of
    // the table. They are stored in the file, and a reused database keeps them.
    db::execute(QStringLiteral("ANALYZE"));
    std::printf("built in %.1f s\n", t.elapsed() / 1000.0);
}

void printPlan(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(db::connection());
    // EXPLAIN QUERY PLAN only describes a statement, so passing the UPDATE of the shift moves no
    // serial.
    q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    q.exec();
    bool fullScan = false;
    while (q.next()) {
        const QString step = q.value(3).toString();
        std::printf("    %s\n", qPrintable(step));
        // A step such as SCAN Voter_list counts as a full scan. A SEARCH through an index does
        // not, nor does a SCAN that walks an index from end to end.
        if (step.startsWith(QLatin1String("SCAN")) && !step.contains(QLatin1String("INDEX")))
            fullScan = true;
    }
    std::printf("    full scan: %s\n", fullScan ? "YES" : "no");
}

double median(std::vector<double> v)
{
    // The vector is a copy, so the caller's order stays. Eleven runs give index 5, the sixth
    // smallest; an even count gives the upper of the two middle values, and at least one run is
    // needed.
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <typename F> double timeRuns(int runs, F &&f)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(ms);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral("/tmp/kestavo_bench_serials.db");
    try {
        // Stays false when the file is missing, cannot be opened, lacks the table or holds any
        // other number of rows; the file is then removed and built afresh.
        bool complete = false;
        {
            // The probe and its query live in this block because Qt wants no copy of a connection
            // left when removeDatabase is called.
            QSqlDatabase probe =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
            probe.setDatabaseName(path);
            if (QFile::exists(path) && probe.open()) {
                QSqlQuery q(QStringLiteral("SELECT count(*) FROM Voter_list"), probe);
                complete = q.next() && q.value(0).toLongLong() == qint64(kPlaces) * kVotersPerPlace;
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("probe"));
        if (!complete)
            QFile::remove(path);
        // An incomplete file must be gone before connect opens the path, and connect must run
        // before build, which inserts into tables it does not create.
        db::setDataFile(path);
        db::connect();
        if (!complete)
            build();

        const QString cd = placeCode(kPlaces / 2);
        rolls::Voter v{cd,
                       1,
                       QStringLiteral("1"),
                       QStringLiteral("h"),
                       QStringLiteral("u;k"),
                       QStringLiteral("f"),
                       QStringLiteral("L=h"),
                       30,
                       QStringLiteral(" ")};
        std::printf("place %s with %d voters (target: each step well under 100 ms):\n",
                    qPrintable(cd), rural_roll::nextSerial(cd) - 1);
        // Insert at 1 and delete it again, so that every run starts from the same roll.
        const double insert = timeRuns(11, [&] {
            rural_roll::insertVoterAt(v);
            rural_roll::deleteVoter(v);
        });
        std::printf("  insert at serial 1 + delete serial 1: %.1f ms\n", insert);
        // The serial is looked up inside the timed run, so the figure covers the lookup, the
        // append and the delete. The delete lets the next run start from the same end of the list.
        const double append = timeRuns(11, [&] {
            rolls::Voter last = v;
            last.sno = rural_roll::nextSerial(cd);
            rural_roll::appendVoter(last);
            rural_roll::deleteVoter(last);
        });
        std::printf("  append the next voter + delete it: %.1f ms\n", append);
        const double list =
            timeRuns(11, [&] { (void)rural_roll::placeVoterRows(cd, false, true); });
        std::printf("  the place's list (%d rows): %.1f ms\n", kVotersPerPlace, list);
        std::printf("  next serial: %.2f ms\n",
                    timeRuns(11, [&] { (void)rural_roll::nextSerial(cd); }));

        std::printf("plan of the shift:\n");
        // The statement is written out here and not taken from rural_roll, so a change to the
        // shift there must be repeated here for the printed plan to describe it.
        printPlan(QStringLiteral("UPDATE Voter_list SET sno = sno + 1 WHERE cd = ? AND sno >= ?"),
                  {cd, 1});
        std::printf("plan of the list:\n");
        printPlan(QStringLiteral("SELECT cd, sno, vno, add_hno, nm, fh_nm, sex, age, del FROM "
                                 "Voter_list WHERE cd = ? ORDER BY sno ASC"),
                  {cd});
        std::printf("plan of the next serial:\n");
        printPlan(QStringLiteral("SELECT max(sno) FROM Voter_list WHERE cd = ?"), {cd});
    } catch (const db::Error &e) {
        std::fprintf(stderr, "error: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
