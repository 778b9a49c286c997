// The cost of the numbering lock: inserting at serial 1 of a place of 1,500 voters (every voter
// moves up by one) through the roll's own insert, which takes the place's lock first, beside the
// same statements without the lock. Runs on the database the program would use: the data source
// "kestavo" when one is declared (ODBCINI may name a private odbc.ini; the tables must exist),
// else the embedded file given (default /tmp/kestavo_bench_lock.db). The place's voters are
// written afresh at each run.
//
//   bench_numbering_lock [database file]
#include "platform/db/db.h"
#include "rolls/denseserials.h"
#include "rural_roll/serials.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kVoters = 1500;
constexpr int kRuns = 41;
const QString kPlace = QStringLiteral("99@99@0001");

void insertRow(int sno)
{
    db::execute(QStringLiteral("INSERT INTO Voter_list (cd, sno, vno, add_hno, nm, fh_nm, sex, "
                               "age, del) VALUES (?, ?, '1', 'h', 'u;k', 'f', 'L=h', 30, NULL)"),
                {kPlace, sno});
}

// What the roll's insert at serial 1 does, without the lock.
void insertAtOneUnlocked()
{
    db::Transaction t;
    (void)rolls::nextSerial(rolls::Roll::Rural, kPlace); // the insert checks the typed serial
    db::execute(QStringLiteral("UPDATE Voter_list SET sno = sno + 1 WHERE cd = ? AND sno >= ?"),
                {kPlace, 1});
    insertRow(1);
    t.commit();
}

void insertAtOneLocked()
{
    rolls::insertAt(rolls::Roll::Rural, kPlace, 1, [] { insertRow(1); });
}

// Deletes serial 1 again (untimed), so that every run starts from the same roll.
void deleteFirst()
{
    rolls::deleteAt(rolls::Roll::Rural, kPlace, 1, [] {
        return db::execute(QStringLiteral("DELETE FROM Voter_list WHERE cd = ? AND sno = 1"),
                           {kPlace});
    });
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (!db::odbcSourceConfigured())
        db::setDataFile(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                 : QStringLiteral("/tmp/kestavo_bench_lock.db"));
    try {
        db::connect();
        {
            db::Transaction t;
            db::execute(QStringLiteral("DELETE FROM Voter_list WHERE cd = ?"), {kPlace});
            for (int s = 1; s <= kVoters; ++s)
                insertRow(s);
            t.commit();
        }
        std::printf("%s, place of %d voters, median of %d runs (interleaved):\n",
                    db::isSqlite() ? "embedded file" : "server", kVoters, kRuns);
        std::vector<double> locked, unlocked;
        for (int i = 0; i < kRuns; ++i) {
            for (const bool lock : {true, false}) {
                QElapsedTimer t;
                t.start();
                lock ? insertAtOneLocked() : insertAtOneUnlocked();
                (lock ? locked : unlocked).push_back(t.nsecsElapsed() / 1e6);
                deleteFirst();
            }
        }
        std::printf("  insert at serial 1 with the lock:    %.2f ms\n", median(locked));
        std::printf("  insert at serial 1 without the lock: %.2f ms\n", median(unlocked));
        db::execute(QStringLiteral("DELETE FROM Voter_list WHERE cd = ?"), {kPlace});
    } catch (const db::Error &e) {
        std::fprintf(stderr, "error: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
