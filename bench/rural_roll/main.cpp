// A district-sized rural roll: 2,500 polling places and 2,000,000 voters. Times what users wait
// for: the first screen of the voter search by a name prefix (with its query plan, which must
// not scan the voters' table) and by a serial prefix, and opening the polling-place window with
// its list of every place. Then, side by side with the bare statements they run (same
// connection, same journal and flushes), what the program adds: the search's first screen, an
// insert at serial 1 of a place of 1,500 voters (also with the disk kept busy by another
// writer), and the location-wise count of the whole roll.
//
//   bench_rural_roll [database file]   (default /tmp/kestavo_bench_rural.db; built once, reused)
#include "geography/entry.h"
#include "platform/db/db.h"
#include "rural_roll/rollcounts.h"
#include "rural_roll/search1.h"
#include "rural_roll/serials.h"
#include "rural_roll/votersearch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The product, 20 * 125 * 800 = 2,000,000, is also what main compares with the stored rows, so a
// change that alters it forces a rebuild.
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

// Fixed widths make text order match number order: block 3, place 7 gives 05@03@007. main relies
// on this when it counts the generated blocks with cd < '05@21'.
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
    // The fixed seed repeats the same sequence of draws at each build, so timings of databases
    // built at different times can be compared.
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
            // Five places share one number: places 1 to 5 give 1, places 6 to 10 give 2, and the
            // 125 places of a block end at 25. The Grampan row is inserted at the first place of
            // each five, when (p - 1) % 5 is 0.
            const QString gram = QStringLiteral("xzke %1").arg((p - 1) / 5 + 1);
            if ((p - 1) % 5 == 0)
                db::execute(QStringLiteral("INSERT INTO Grampan VALUES (5, ?, ?, ?, 'N')"),
                            {b, (p - 1) / 5 + 1, gram});
            // The values must stand in the order of the six placeholders; the second column is a
            // literal in the statement and takes none.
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
                // Integer division puts serials 1 to 49 under 1, 50 to 99 under 2, and the last
                // one, 800, under 17.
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
    // The statement and its values come from the search itself, so the plan shown is that of its
    // page query and not of a copy that could drift from it.
    q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + search.pageSql());
    for (const QVariant &v : search.pageValues(rural_roll::VoterSearch::kPageSize))
        q.addBindValue(v);
    q.exec();
    bool fullScan = false;
    while (q.next()) {
        const QString step = q.value(3).toString();
        std::printf("    %s\n", qPrintable(step));
        // The first test looks only at the start of the step, so a scan that walks an index, SCAN
        // b USING INDEX, is flagged too. A step that seeks to a range begins with SEARCH instead.
        if (step.startsWith(QLatin1String("SCAN b")) ||
            step.contains(QLatin1String("SCAN Voter_list")))
            fullScan = true;
    }
    std::printf("    full scan of Voter_list: %s\n", fullScan ? "YES" : "no");
}

// Median of the runs, in milliseconds.
double median(std::vector<double> v)
{
    // The argument is a copy, so callers can still print runs.front() as the first run after
    // asking for the median. Seven runs give index 3 and 101 give index 50; an empty vector must
    // not be passed.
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
        // repaint draws at once, where update would only queue the drawing for the event loop, so
        // the painting falls inside the measured time.
        w->ls1->viewport()->repaint();
        runs.push_back(t.nsecsElapsed() / 1e6);
        rows = w->ls1->rowCount();
    }
    rural_roll::VoterSearch search(field, text);
    QElapsedTimer t;
    t.start();
    int total = 0;
    // This pass is only for the time it takes to walk through all pages at the default size. Here
    // total counts pages, not voters, and it is set back to 0 below.
    while (!search.nextPage().isEmpty())
        ++total;
    const double all = t.nsecsElapsed() / 1e6;
    // A search goes on from its last page, so a new one is needed to count from the start. Pages
    // of up to 100,000 rows keep this untimed count to few calls.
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

// The medians of two ways of doing one thing, run in turns so that both meet the same load of
// the machine; after (untimed) follows each run.
std::pair<double, double> sideBySideRuns(int runs, const std::function<void()> &program,
                                         const std::function<void()> &plain,
                                         const std::function<void()> &after = {})
{
    std::vector<double> a, b;
    for (int i = 0; i < runs; ++i) {
        // Each turn runs program first and plain second and files the time under a or b, so a slow
        // change in the machine's load reaches both medians.
        for (bool first : {true, false}) {
            QElapsedTimer t;
            t.start();
            (first ? program : plain)();
            (first ? a : b).push_back(t.nsecsElapsed() / 1e6);
            // The time is already stored, so this step is not measured. It follows both halves of
            // the turn and must therefore be able to undo either one; an empty function tests
            // false and is skipped.
            if (after)
                after();
        }
    }
    return {median(a), median(b)};
}

void bare(QSqlQuery &q, const QString &sql, const QVariantList &values = {})
{
    // Preparing anew in each call puts the parsing of the statement into the bare timings as well.
    // The result stays open in q for the caller to read.
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw db::Error(q.lastError().text());
}

// Another program writing to the same disk and flushing, as a busy office computer does.
class BusyDisk
{
public:
    explicit BusyDisk(const QString &folder)
        : m_path(QFile::encodeName(folder + QStringLiteral("/kestavo_bench_busy.tmp")))
    {
        m_thread = std::thread([this] {
            const int fd = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            std::vector<char> block(1 << 20, 'x');
            while (!m_stop) {
                // Each round writes up to 4 blocks of 1 MiB and then forces them to the disk,
                // where they compete with the database's own flushes. The stop flag is read
                // between blocks, so the destructor waits for about one write and one flush at the
                // most.
                for (int i = 0; i < 4 && !m_stop; ++i)
                    (void)!::write(fd, block.data(), block.size());
                ::fdatasync(fd);
                // With full writes a round adds 4 MiB, so the file is cut at 260 MiB, the first
                // size above 256. ftruncate leaves the file offset where it was, so lseek must
                // follow, or the next write would start far past the new end.
                if (::lseek(fd, 0, SEEK_CUR) > (256 << 20))
                    (void)!::ftruncate(fd, 0), ::lseek(fd, 0, SEEK_SET);
            }
            ::close(fd);
            ::unlink(m_path.constData());
        });
    }
    ~BusyDisk()
    {
        // The flag must be set before join, or the loop would never end. Joining here keeps m_path
        // and m_stop alive until the thread has removed its file; besides, a std::thread destroyed
        // while still joinable terminates the program.
        m_stop = true;
        m_thread.join();
    }

private:
    QByteArray m_path;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Block 21 lies just past the 20 generated blocks, so main's test cd < '05@21' leaves this place
// out, and a database that already holds it still counts as complete.
const QString kBigPlace = QStringLiteral("05@21@001");
constexpr int kBigPlaceVoters = 1500;

// A place of 1,500 voters, beside the places of 800 (added once).
void addBigPlace()
{
    // Any other count, such as the 1,501 left by a run that stopped between an insert and its
    // undo, makes the place be deleted and added again.
    if (db::scalar(QStringLiteral("SELECT count(*) FROM Voter_list WHERE cd = ?"), {kBigPlace})
            .toInt() == kBigPlaceVoters)
        return;
    db::Transaction tx;
    db::execute(QStringLiteral("DELETE FROM Voter_list WHERE cd = ?"), {kBigPlace});
    db::execute(QStringLiteral("DELETE FROM ele_loc WHERE cd = ?"), {kBigPlace});
    db::execute(QStringLiteral("INSERT INTO ele_loc VALUES (?, 'vkxjk', 'fodkl[k.M 21', "
                               "'xzke 1', 'lfEefyr xzke', '1 izk0 fo0', '1 d{k 1')"),
                {kBigPlace});
    for (int s = 1; s <= kBigPlaceVoters; ++s)
        db::execute(QStringLiteral("INSERT INTO Voter_list VALUES (?, ?, '1', '12', 'jke dqekj', "
                                   "'gjh dqekj', 'iq0', 40, NULL)"),
                    {kBigPlace, s});
    tx.commit();
}

void sideBySide(const QString &folder)
{
    std::printf("side by side with the bare statements:\n");
    // The voter search: the window's first screen against the bare indexed query of the rows a
    // screen shows (about 20), every cell read.
    for (const QString &prefix : {QStringLiteral("jke"), QStringLiteral("lUrks\"k fu\"kkn")}) {
        auto *w = forms::show<rural_roll::search1>();
        w->Form_Activate();
        w->Combo1->setListIndex(w->Combo1->findData(rural_roll::search1::kNameItem, Qt::UserRole));
        w->Text1->setText(prefix);
        const rural_roll::VoterSearch search(rural_roll::VoterSearch::Name, prefix);
        QSqlQuery q(db::connection());
        q.setForwardOnly(true);
        const auto [program, plain] = sideBySideRuns(
            101,
            [&] {
                w->Text1_LostFocus();
                w->ls1->viewport()->repaint();
            },
            [&] {
                bare(q, search.pageSql(), search.pageValues(20));
                // SQLite finds rows as they are stepped, so the bare side has to fetch its 20 rows
                // and convert their cells for its time to be comparable with a drawn list.
                for (int n = 0; n < 20 && q.next(); ++n)
                    for (int c = 0; c < 14; ++c)
                        (void)q.value(c).toString();
                // Closes the read before the next run; a SELECT left open would keep its read
                // lock.
                q.finish();
            });
        std::printf("  name search \"%s\", first screen (%d rows): %.2f ms, bare query of 20 "
                    "rows: %.2f ms (ratio %.2f)\n",
                    qPrintable(prefix), w->ls1->rowCount(), program, plain, program / plain);
    }
    forms::resetForTests();

    // Insert at serial 1 of the place of 1,500 voters: the upkeep window's rule (in one
    // transaction: the check of the serial, the shift, the insert) against the bare shift and
    // insert in a transaction. Each run is undone afterwards, untimed.
    addBigPlace();
    rolls::Voter v{kBigPlace,
                   1,
                   QStringLiteral("1"),
                   QStringLiteral("h"),
                   QStringLiteral("u;k"),
                   QStringLiteral("f"),
                   QStringLiteral("L=h"),
                   30,
                   QVariant()};
    QSqlQuery q(db::connection());
    // The deletion comes first to free serial 1; then serials 2 to 1,501 move down to 1 to 1,500.
    // The name 'u;k' marks the benchmark's own row, since addBigPlace gives its voters another
    // name.
    const auto undo = [&] {
        bare(q, QStringLiteral("BEGIN"));
        bare(q, QStringLiteral("DELETE FROM Voter_list WHERE cd = ? AND sno = 1 AND nm = 'u;k'"),
             {kBigPlace});
        bare(q, QStringLiteral("UPDATE Voter_list SET sno = sno - 1 WHERE cd = ? AND sno > 1"),
             {kBigPlace});
        bare(q, QStringLiteral("COMMIT"));
    };
    const auto program = [&] {
        // A refusal has to stop the benchmark: it would be timed as a quick insert, and undo would
        // then shift the serials with no row added.
        if (!rural_roll::insertVoterAt(v))
            throw db::Error(QStringLiteral("insert refused"));
    };
    const auto plain = [&] {
        // BEGIN and COMMIT enclose both statements, so the bare side pays for one commit, like the
        // single transaction it is compared with.
        bare(q, QStringLiteral("BEGIN"));
        bare(q, QStringLiteral("UPDATE Voter_list SET sno = sno + 1 WHERE cd = ? AND sno >= 1"),
             {kBigPlace});
        bare(q,
             QStringLiteral("INSERT INTO Voter_list (cd, sno, vno, add_hno, nm, fh_nm, sex, "
                            "age, del) VALUES (?, 1, '1', 'h', 'u;k', 'f', 'L=h', 30, NULL)"),
             {kBigPlace});
        bare(q, QStringLiteral("COMMIT"));
    };
    for (bool busy : {false, true}) {
        // The writer lives for one pass of the loop, so it is stopped and its file removed when
        // the pass ends. The quiet measurement comes first and is not touched by it.
        std::unique_ptr<BusyDisk> load;
        if (busy)
            load = std::make_unique<BusyDisk>(folder);
        const auto [p, b] = sideBySideRuns(31, program, plain, undo);
        std::printf("  insert at serial 1 of %d voters%s: %.2f ms, bare shift + insert: %.2f ms "
                    "(ratio %.2f)\n",
                    kBigPlaceVoters, busy ? ", disk busy" : "", p, b, p / b);
    }

    // The location-wise count of the whole roll against the bare count of its voters.
    rural_roll::VoterCounts c;
    qint64 n = 0;
    const auto [count, plainCount] = sideBySideRuns(
        7, [&] { c = rural_roll::countRoll(rural_roll::CountScope::WholeRoll, {}); },
        [&] {
            bare(q, QStringLiteral("SELECT count(*) FROM Voter_list"));
            q.next();
            n = q.value(0).toLongLong();
            q.finish();
        });
    std::printf("  location-wise count of the whole roll (%lld: %lld female, %lld male): %.1f ms, "
                "bare count of %lld: %.1f ms (ratio %.2f)\n",
                c.total, c.female, c.male, count, n, plainCount, count / plainCount);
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
            QSqlDatabase probe =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
            probe.setDatabaseName(path);
            // Existence is tested before open, because opening a missing SQLite file would create
            // it.
            if (QFile::exists(path) && probe.open()) {
                QSqlQuery q(QStringLiteral("SELECT count(*) FROM Voter_list WHERE cd < '05@21'"),
                            probe);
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
        // In a place of 800 voters the prefix 1 fits serials 1, 10 to 19 and 100 to 199, 111 in
        // all, while 799 fits just one.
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
        // Running this last keeps the added place of 1,500 voters out of the searches and the list
        // above on a newly built database. The database's own folder is passed so that the busy
        // writer's file lies beside it.
        sideBySide(QFileInfo(path).absolutePath());
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
