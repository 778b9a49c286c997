// A district-sized rural roll: 2,500 polling places and 2,000,000 voters. Times what users wait
// for: the first screen of the voter search by a name prefix (with its query plan, which must
// not scan the voters' table) and by a serial prefix, and opening the polling-place window with
// its list of every place.
//
//   bench_rural_roll [database file]   (default /tmp/kestavo_bench_rural.db; built once, reused)
#include "db.h"
#include "entry.h"
#include "search1.h"
#include "votersearch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

constexpr int kBlocks = 20;
constexpr int kPlacesPerBlock = 125; // 2,500 places
constexpr int kVotersPerPlace = 800; // 2,000,000 voters

// Glyph-coded first names and family names.
const char *const kFirst[] = {
    "jke",    "jkeiky",   "';ke",   "eksgu",  "lqjs'k", "egs'k",   "fnus'k",     "jkts'k",
    "eqds'k", "lquhy",    "vfuy",   "vuhrk",  "lhrk",   "xhrk",    "jk/kk",      "y{eh",
    "ljLorh", "dey",      "fot;",   "vt;",    "latq",   "equh",    "iwue",       "fiadh",
    "jhrk",   "lq/kk",    "'kkark", "gjh",    "c`ts'k", "fd'kksj", "uUn",        "xksiky",
    "efgiky", "/kesZUnz", "losZ'k", "ujs'k",  "Hkxoku", "nsoh",    "dqlqe",      "peyh",
    "Qwyk",   "dkUrk",    "ekyrh",  "lkfo=h", "eatw",   "fuR;",    "izse",       "lUrks\"k",
    "ckcw",   "ykyk",     "iIiw",   "xqM~Mw", "NksVs",  "cM+s",    "vkseizdk'k", "t;izdk'k",
    "pUnz",   "lw;Z",     "vejuFk", "cynso"};
const char *const kFamily[] = {"dqekj",   "flag",   "oekZ",   "'kekZ",   ";kno",
                               "xqIrk",   "iky",    "ikBd",   "feJk",    "frokjh",
                               "nqcs",    "pkSgku", "jkBkSj", "tkVo",    "dq'kokgk",
                               "fu\"kkn", "ekS;Z",  "lDlsuk", "JhokLro", "vxzoky"};

QString placeCode(int block, int place)
{
    return QStringLiteral("05@%1@%2")
        .arg(block, 2, 10, QLatin1Char('0'))
        .arg(place, 3, 10, QLatin1Char('0'));
}

qint64 count(const QString &table)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM ") + table).toLongLong();
}

void build()
{
    std::printf("building %d places and %d voters ...\n", kBlocks * kPlacesPerBlock,
                kBlocks * kPlacesPerBlock * kVotersPerPlace);
    std::fflush(stdout);
    QElapsedTimer t;
    t.start();
    std::mt19937 rng(7);
    db::Transaction tx;
    db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk')"));
    QSqlQuery place(db::connection());
    place.prepare(QStringLiteral("INSERT INTO ele_loc VALUES (?, 'vkxjk', ?, ?, ?, ?, ?)"));
    QSqlQuery voter(db::connection());
    voter.prepare(QStringLiteral("INSERT INTO Voter_list VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int b = 1; b <= kBlocks; ++b) {
        const QString block = QStringLiteral("fodkl[k.M %1").arg(b);
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (?, 5, ?)"), {b, block});
        for (int p = 1; p <= kPlacesPerBlock; ++p) {
            const QString cd = placeCode(b, p);
            const QString gram = QStringLiteral("xzke %1").arg((p - 1) / 5 + 1);
            if ((p - 1) % 5 == 0)
                db::execute(QStringLiteral("INSERT INTO Grampan VALUES (5, ?, ?, ?, 'N')"),
                            {b, (p - 1) / 5 + 1, gram});
            for (const QVariant &v : {QVariant(cd), QVariant(block), QVariant(gram),
                                      QVariant(QStringLiteral("lfEefyr xzke %1").arg(p)),
                                      QVariant(QStringLiteral("%1 izk0 fo0").arg(p)),
                                      QVariant(QStringLiteral("%1 d{k 1").arg(p))})
                place.addBindValue(v);
            place.exec();
            for (int s = 1; s <= kVotersPerPlace; ++s) {
                const QString nm = QString::fromLatin1(kFirst[rng() % std::size(kFirst)]) + u' ' +
                                   QString::fromLatin1(kFamily[rng() % std::size(kFamily)]);
                const QString fh = QString::fromLatin1(kFirst[rng() % std::size(kFirst)]) + u' ' +
                                   QString::fromLatin1(kFamily[rng() % std::size(kFamily)]);
                voter.addBindValue(cd);
                voter.addBindValue(s);
                voter.addBindValue(QString::number(s / 50 + 1));
                voter.addBindValue(QString::number(rng() % 300 + 1));
                voter.addBindValue(nm);
                voter.addBindValue(fh);
                voter.addBindValue(rng() % 2 ? QStringLiteral("iq0") : QStringLiteral("L=h"));
                voter.addBindValue(int(18 + rng() % 70));
                voter.addBindValue(QVariant());
                if (!voter.exec())
                    throw db::Error(voter.lastError().text());
            }
        }
    }
    tx.commit();
    db::execute(QStringLiteral("ANALYZE"));
    std::printf("built in %.1f s\n", t.elapsed() / 1000.0);
}

void printPlan(const rural_roll::VoterSearch &search)
{
    QSqlQuery q(db::connection());
    q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + search.pageSql());
    for (const QVariant &v : search.pageValues(rural_roll::VoterSearch::kPageSize))
        q.addBindValue(v);
    q.exec();
    bool fullScan = false;
    while (q.next()) {
        const QString step = q.value(3).toString();
        std::printf("    %s\n", qPrintable(step));
        if (step.startsWith(QLatin1String("SCAN b")) ||
            step.contains(QLatin1String("SCAN Voter_list")))
            fullScan = true;
    }
    std::printf("    full scan of Voter_list: %s\n", fullScan ? "YES" : "no");
}

// Median of the runs, in milliseconds.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The voter search window: choose the key, type the text, leave the box; the first screen is
// the rows the list holds and has drawn when the handler returns.
void timeSearch(const QString &keyItem, const QString &text, rural_roll::VoterSearch::Field field)
{
    auto *w = forms::show<rural_roll::search1>();
    w->Form_Activate(); // no window manager here to activate it: fill the key items
    w->Combo1->setListIndex(w->Combo1->findData(keyItem, Qt::UserRole));
    w->Text1->setText(text);
    std::vector<double> runs;
    int rows = 0;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer t;
        t.start();
        w->Text1_LostFocus();
        w->ls1->viewport()->repaint();
        runs.push_back(t.nsecsElapsed() / 1e6);
        rows = w->ls1->rowCount();
    }
    rural_roll::VoterSearch search(field, text);
    QElapsedTimer t;
    t.start();
    int total = 0;
    while (!search.nextPage().isEmpty())
        ++total;
    const double all = t.nsecsElapsed() / 1e6;
    rural_roll::VoterSearch counter(field, text);
    total = 0;
    for (auto page = counter.nextPage(100000); !page.isEmpty(); page = counter.nextPage(100000))
        total += page.size();
    std::printf("  %s \"%s\": first screen %.1f ms (first run %.1f ms; %d rows in the first "
                "page), all %d matches in pages: %.0f ms\n",
                field == rural_roll::VoterSearch::Name ? "name" : "serial", qPrintable(text),
                median(runs), runs.front(), rows, total, all);
    printPlan(rural_roll::VoterSearch(field, text));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/kestavo_bench_rural.db");
    try {
        // A database left by an earlier run is used again when it is complete.
        bool complete = false;
        {
            QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                           QStringLiteral("probe"));
            probe.setDatabaseName(path);
            if (QFile::exists(path) && probe.open()) {
                QSqlQuery q(QStringLiteral("SELECT count(*) FROM Voter_list"), probe);
                complete = q.next() &&
                           q.value(0).toLongLong() == kBlocks * kPlacesPerBlock * kVotersPerPlace;
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("probe"));
        if (!complete)
            QFile::remove(path);
        db::setDataFile(path);
        db::connect();
        if (!complete)
            build();
        std::printf("%lld places, %lld voters in %s\n", count(QStringLiteral("ele_loc")),
                    count(QStringLiteral("Voter_list")), qPrintable(path));

        std::printf("voter search (target: first screen < 100 ms, no full scan):\n");
        using rural_roll::search1;
        using rural_roll::VoterSearch;
        timeSearch(search1::kNameItem, QStringLiteral("jke"), VoterSearch::Name);
        timeSearch(search1::kNameItem, QStringLiteral("lUrks\"k fu\"kkn"), VoterSearch::Name);
        timeSearch(search1::kNameItem, QStringLiteral("j"), VoterSearch::Name);
        timeSearch(search1::kNameItem, QStringLiteral("zzz"), VoterSearch::Name);
        timeSearch(search1::kSerialItem, QStringLiteral("1"), VoterSearch::Serial);
        timeSearch(search1::kSerialItem, QStringLiteral("799"), VoterSearch::Serial);

        std::printf("polling-place window (target: < 300 ms with 2,500 places):\n");
        std::vector<double> runs;
        int rows = 0;
        for (int i = 0; i < 5; ++i) {
            forms::resetForTests();
            QElapsedTimer t;
            t.start();
            auto *w = forms::show<geography::Entry>(); // load: districts
            w->clear();                                // activation: the list of places
            w->ls1->viewport()->repaint();
            runs.push_back(t.nsecsElapsed() / 1e6);
            rows = w->ls1->rowCount();
        }
        std::printf("  open Entry and list %d places: %.1f ms (first run %.1f ms)\n", rows,
                    median(runs), runs.front());
        forms::resetForTests();
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
