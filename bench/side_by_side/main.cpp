// The figures a clerk waits for on a district-sized roll (2,500 places, 2,000,000 voters, one
// place of 1,500) and return 4(1) with 5,000 rows, each timed in the program beside the bare
// statements it sends (SQLite's C API on the embedded file, libpq on a server), the two run in
// turns so that both meet the same load, with medians.
//
//   bench_side_by_side <database file>   the embedded file (built on first run, then reused)
//   bench_side_by_side --server          the data source "kestavo" (ODBCINI names its file);
//                                         the bare statements reach the same database through
//                                         libpq with the connection string in KESTAVO_BENCH_PQ
// scripts/bench.sh runs both, the server on a throwaway cluster. The setting
// KESTAVO_BENCH_GIVE_BACK=1 leaves the C library's default of handing freed memory back.
#include "platform/db/db.h"
#include "platform/forms/forms.h"
#include "platform/report/heap.h"
#include "platform/report/report.h"
#include "platform/report/shape.h"
#include "returns_print/dataenvironment.h"
#include "returns_print/datareport.h"
#include "returns_print/per4_frm.h"
#include "rolls/denseserials.h"
#include "rural_roll/poll_rep.h"
#include "rural_roll/rollcounts.h"
#include "rural_roll/rollprint.h"
#include "rural_roll/serials.h"
#include "rural_roll/votersearch.h"
#include "shell/globals.h"
#include "shell/reportviewers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr qint64 kVoters = 2000000;
const QString kBigPlace = QStringLiteral("05@31@101");
const QString kDistrict = QStringLiteral("vkxjk");
const QString kBigBlock = QStringLiteral("fodkl[k.M 31");
const QString kBigStation = QStringLiteral("cM+k dsUnz");

// ---- bare statements ----

// A statement with its values, every cell of every row read as text, as the program reads them.
class Bare
{
public:
    virtual ~Bare() = default;
    virtual int query(const QString &sql, const QVariantList &values = {}) = 0; // rows read
    virtual QStringList plan(const QString &sql, const QVariantList &values) = 0;
};

class BareSqlite : public Bare
{
public:
    explicit BareSqlite(const QString &path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE,
                            nullptr) != SQLITE_OK)
            throw db::Error(QStringLiteral("sqlite3_open_v2 failed"));
        sqlite3_busy_timeout(m_db, 5000);
        // The program's settings: a journal flushed at every commit.
        query(QStringLiteral("PRAGMA synchronous = FULL"));
    }
    ~BareSqlite() override { sqlite3_close(m_db); }

    int query(const QString &sql, const QVariantList &values = {}) override
    {
        sqlite3_stmt *st = prepare(sql, values);
        int rows = 0;
        int r = SQLITE_ROW;
        while ((r = sqlite3_step(st)) == SQLITE_ROW) {
            const int n = sqlite3_column_count(st);
            for (int c = 0; c < n; ++c)
                (void)QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)),
                                        sqlite3_column_bytes(st, c));
            ++rows;
        }
        sqlite3_finalize(st);
        if (r != SQLITE_DONE)
            throw db::Error(QString::fromUtf8(sqlite3_errmsg(m_db)));
        return rows;
    }

    QStringList plan(const QString &sql, const QVariantList &values) override
    {
        sqlite3_stmt *st = prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, values);
        QStringList out;
        while (sqlite3_step(st) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 3)));
        sqlite3_finalize(st);
        return out;
    }

private:
    sqlite3_stmt *prepare(const QString &sql, const QVariantList &values)
    {
        sqlite3_stmt *st = nullptr;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK)
            throw db::Error(QString::fromUtf8(sqlite3_errmsg(m_db)));
        for (int i = 0; i < values.size(); ++i) {
            const QVariant &v = values.at(i);
            if (v.isNull())
                sqlite3_bind_null(st, i + 1);
            else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
                sqlite3_bind_int64(st, i + 1, v.toLongLong());
            else if (v.typeId() == QMetaType::Double)
                sqlite3_bind_double(st, i + 1, v.toDouble());
            else
                sqlite3_bind_text(st, i + 1, v.toString().toUtf8().constData(), -1,
                                  SQLITE_TRANSIENT);
        }
        return st;
    }

    sqlite3 *m_db = nullptr;
};

class BarePq : public Bare
{
public:
    explicit BarePq(const QByteArray &conninfo) : m_conn(PQconnectdb(conninfo.constData()))
    {
        if (PQstatus(m_conn) != CONNECTION_OK)
            throw db::Error(QString::fromUtf8(PQerrorMessage(m_conn)));
    }
    ~BarePq() override { PQfinish(m_conn); }

    int query(const QString &sql, const QVariantList &values = {}) override
    {
        PGresult *r = run(sql, values);
        const int rows = PQntuples(r), columns = PQnfields(r);
        for (int i = 0; i < rows; ++i)
            for (int c = 0; c < columns; ++c)
                (void)QString::fromUtf8(PQgetvalue(r, i, c), PQgetlength(r, i, c));
        PQclear(r);
        return rows;
    }

    QStringList plan(const QString &sql, const QVariantList &values) override
    {
        PGresult *r = run(QStringLiteral("EXPLAIN (ANALYZE, COSTS OFF) ") + sql, values);
        QStringList out;
        for (int i = 0; i < PQntuples(r); ++i)
            out << QString::fromUtf8(PQgetvalue(r, i, 0));
        PQclear(r);
        return out;
    }

private:
    // One round trip: the statement with its values as text, "?" numbered as $1, $2, ...
    PGresult *run(const QString &sql, const QVariantList &values)
    {
        QString text;
        int n = 0;
        for (QChar c : sql)
            text += c == u'?' ? QStringLiteral("$%1").arg(++n) : QString(c);
        std::vector<QByteArray> data;
        std::vector<const char *> pointers;
        for (const QVariant &v : values)
            data.push_back(v.isNull() ? QByteArray() : v.toString().toUtf8());
        for (size_t i = 0; i < data.size(); ++i)
            pointers.push_back(values.at(qsizetype(i)).isNull() ? nullptr : data[i].constData());
        PGresult *r = PQexecParams(m_conn, text.toUtf8().constData(), int(pointers.size()), nullptr,
                                   pointers.data(), nullptr, nullptr, 0);
        const ExecStatusType s = PQresultStatus(r);
        if (s != PGRES_TUPLES_OK && s != PGRES_COMMAND_OK) {
            const QString why = QString::fromUtf8(PQresultErrorMessage(r));
            PQclear(r);
            throw db::Error(why);
        }
        return r;
    }

    PGconn *m_conn;
};

// ---- timing ----

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double msOf(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

// Each side gives the milliseconds of one run (it may prepare untimed first); the sides take
// turns, and after (untimed) follows every run.
void sideBySide(const char *what, int runs, const std::function<double()> &program,
                const std::function<double()> &bare, const std::function<void()> &after = {})
{
    std::vector<double> a, b;
    for (int i = 0; i < runs; ++i) {
        a.push_back(program());
        if (after)
            after();
        b.push_back(bare());
        if (after)
            after();
    }
    const double p = median(a), q = median(b);
    std::printf("  %-58s program %8.2f ms   bare %8.2f ms   ratio %5.2f\n", what, p, q, p / q);
    std::fflush(stdout);
}

// Closed windows are deleted by the event loop, which the benchmark does not run: without this
// every run would leave its windows (and their pages) behind.
void deleteClosedWindows()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- the fixture ----

// Runs of numbers 0..n-1 in one statement that both databases take.
QString numbers(qint64 n)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                          "WHERE i < %1) ")
        .arg(n - 1);
}

// Glyph-coded first and family names, eight characters apart.
const char *const kFirstNames = "jke     jkeiky  ';ke    eksgu   lqjs'k  egs'k   fnus'k  jkts'k  "
                                "eqds'k  lquhy   vfuy    vuhrk   lhrk    xhrk    jk/kk   y{eh    "
                                "dey     fot;    vt;     latq    ";
const char *const kFamilyNames = "dqekj   flag    oekZ    'kekZ   ;kno    xqIrk   iky     ikBd    "
                                 "feJk    frokjh  nqcs    pkSgku  jkBkSj  tkVo    ";

QString nameOf(const QString &i, const char *names, int count)
{
    // An apostrophe is a letter of the glyph code: doubled in the literal.
    const QString list = QString::fromLatin1(names).replace(u'\'', QStringLiteral("''"));
    return QStringLiteral("rtrim(substr('%1', 1 + ((%2) % %3) * 8, 8))").arg(list, i).arg(count);
}

void build()
{
    std::printf("building 2,500 places, 2,001,500 voters and 10,000 rows of return 4(1) ...\n");
    std::fflush(stdout);
    QElapsedTimer t;
    t.start();
    // Building a district's roll in a few statements takes minutes on a server, far beyond what
    // a clerk's save may take: the build alone waits without limit. The figures run under the
    // program's own limits.
    const db::ServerTimeLimits limits = db::serverTimeLimits();
    db::setServerTimeLimits({limits.connectSeconds, 24 * 3600 * 1000, 24 * 3600 * 1000});
    const std::shared_ptr<void> restore(nullptr,
                                        [limits](void *) { db::setServerTimeLimits(limits); });
    db::Transaction tx;
    db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk')"));
    // Place q (0..2499): block 11 + q / 125, place 101 + q % 125.
    const QString cd = QStringLiteral("'05@' || (11 + (%1) / 125) || '@' || (101 + (%1) % 125)");
    db::execute(numbers(2500) +
                QStringLiteral("INSERT INTO ele_loc SELECT %1, 'vkxjk', 'fodkl[k.M ' || "
                               "(11 + i / 125), 'xzke ' || (i / 5), 'lfEefyr xzke ' || i, "
                               "'dsUnz ' || i, 'LFky ' || i FROM n")
                    .arg(cd.arg(QStringLiteral("i"))));
    const QString voter = QStringLiteral(
        "INSERT INTO Voter_list SELECT %1, %2, '' || (1 + (%2) / 50), '' || (1 + i % 300), "
        "%3 || ' ' || %4, %5 || ' ' || %6, CASE WHEN i % 2 = 0 THEN 'iq0' ELSE 'L=h' END, "
        "18 + i % 70, NULL FROM n");
    db::execute(numbers(kVoters) + voter.arg(cd.arg(QStringLiteral("i / 800")),
                                             QStringLiteral("1 + i % 800"),
                                             nameOf(QStringLiteral("i * 7"), kFirstNames, 20),
                                             nameOf(QStringLiteral("i * 3"), kFamilyNames, 14),
                                             nameOf(QStringLiteral("i * 11"), kFirstNames, 20),
                                             nameOf(QStringLiteral("i * 5"), kFamilyNames, 14)));
    db::execute(QStringLiteral("INSERT INTO ele_loc VALUES (?, 'vkxjk', ?, 'xzke', "
                               "'lfEefyr xzke', 'cM+k dsUnz', ?)"),
                {kBigPlace, kBigBlock, kBigStation});
    db::execute(numbers(1500) + voter.arg(QStringLiteral("'%1'").arg(kBigPlace),
                                          QStringLiteral("1 + i"),
                                          nameOf(QStringLiteral("i * 7"), kFirstNames, 20),
                                          nameOf(QStringLiteral("i * 3"), kFamilyNames, 14),
                                          nameOf(QStringLiteral("i * 11"), kFirstNames, 20),
                                          nameOf(QStringLiteral("i * 5"), kFamilyNames, 14)));
    // Return 4(1): 5,000 rows of the district in 2005, 5,000 of other districts and years.
    db::execute(
        numbers(10000) +
        QStringLiteral("INSERT INTO Performa41 SELECT i, CASE WHEN i < 5000 THEN '2005' ELSE "
                       "'2006' END, CASE WHEN i < 5000 THEN 'vkxjk' ELSE 'y[kuÅ' END, "
                       "'fodkl[k.M ' || (i % 10), 1 + i % 7, i % 3, 1 + i % 7 + i % 3, 1 + i % 5, "
                       "i % 4, 1 + i % 5 + i % 4, i % 2, i % 3, i % 4, CASE WHEN i % 4 = 0 THEN "
                       "'tk¡p tkjh gS' END, 'N' FROM n"));
    tx.commit();
    // On a server the new rows are also vacuumed now, so that the server's own vacuum does not
    // run beside the timings. The counts table took one update per voter in the one
    // transaction above (some 100 MB of dead rows for 5,000 live ones), which rows typed one
    // by one under the server's own vacuum never leave: it is packed again.
    if (db::isSqlite()) {
        db::execute(QStringLiteral("ANALYZE"));
    } else {
        db::execute(QStringLiteral("VACUUM FULL Voter_list_count"));
        db::execute(QStringLiteral("VACUUM ANALYZE"));
    }
    std::printf("built in %.1f s\n", t.elapsed() / 1000.0);
}

// The next page's statement as the search sent it before it read a window of places.
const QString kOneStatementPage = QStringLiteral(
    "SELECT a.dist, a.tah, a.grampan, a.cd, a.inc_gram, a.poll_statnmcd, a.poll_placenmcd, "
    "b.sno, b.vno, b.add_hno, b.nm, b.fh_nm, b.sex, b.age FROM ele_loc a CROSS JOIN "
    "Voter_list b WHERE a.cd = b.cd AND a.cd >= ? AND NOT (a.cd = ? AND coalesce(b.sno, "
    "-2147483649) < ?) AND b.nm >= ? AND b.nm < ? AND substr(b.nm, 1, 3) || '.' = ? "
    "ORDER BY a.cd, coalesce(b.sno, -2147483649), b.nm, b.fh_nm, b.vno, b.add_hno, b.sex, "
    "b.age LIMIT ?");

void search(Bare &bare)
{
    using rural_roll::VoterSearch;
    const QString prefix = QStringLiteral("jke");
    sideBySide(
        "voter search \"jke\", first screen (20 rows)", 51,
        [&] { return msOf([&] { VoterSearch(VoterSearch::Name, prefix).nextPage(20); }); },
        [&] {
            const VoterSearch s(VoterSearch::Name, prefix);
            return msOf([&] { bare.query(s.pageSql(), s.pageValues(20)); });
        });
    // Each side reads the first screen untimed, then the next page.
    QString lastCd;
    qint64 lastSno = 0;
    sideBySide(
        "voter search \"jke\", next page (500 rows)", 31,
        [&] {
            VoterSearch s(VoterSearch::Name, prefix);
            const QList<QStringList> first = s.nextPage(20);
            lastCd = first.back().at(3);
            lastSno = first.back().at(7).toLongLong();
            return msOf([&] { s.nextPage(500); });
        },
        [&] {
            VoterSearch s(VoterSearch::Name, prefix);
            s.nextPage(20);
            return msOf([&] { bare.query(s.pageSql(), s.pageValues(500)); });
        });
    const QVariantList before{lastCd,        lastCd, lastSno, prefix, QStringLiteral("jkf"),
                              prefix + u'.', 500};
    sideBySide(
        "  the same page as one statement (its former shape), bare", 5,
        [&] { return msOf([&] { bare.query(kOneStatementPage, before); }); },
        [&] { return msOf([&] { bare.query(kOneStatementPage, before); }); });
    std::printf("  plan of the next page, former shape:\n");
    for (const QString &line : bare.plan(kOneStatementPage, before))
        std::printf("    %s\n", qPrintable(line));
    VoterSearch s(VoterSearch::Name, prefix);
    s.nextPage(20);
    std::printf("  plan of the next page, the search's statement:\n");
    for (const QString &line : bare.plan(s.pageSql(), s.pageValues(500)))
        std::printf("    %s\n", qPrintable(line));
}

void upkeepAndInsert(Bare &bare)
{
    const QString list = QStringLiteral("SELECT %1 FROM Voter_list WHERE cd = ? ORDER BY sno ASC")
                             .arg(rolls::voterColumns(rolls::Roll::Rural));
    sideBySide(
        "roll upkeep list of a 1,500-voter place", 31,
        [&] { return msOf([&] { rural_roll::placeVoterRows(kBigPlace, false, true); }); },
        [&] { return msOf([&] { bare.query(list, {kBigPlace}); }); });

    const rolls::Voter v{kBigPlace,
                         1,
                         QStringLiteral("1"),
                         QStringLiteral("h"),
                         QStringLiteral("u;k"),
                         QStringLiteral("f"),
                         QStringLiteral("L=h"),
                         30,
                         QVariant()};
    sideBySide(
        "insert at serial 1 of a 1,500-voter place", 31,
        [&] {
            return msOf([&] {
                if (!rural_roll::insertVoterAt(v))
                    throw db::Error(QStringLiteral("insert refused"));
            });
        },
        [&] {
            return msOf([&] {
                bare.query(QStringLiteral("BEGIN"));
                bare.query(QStringLiteral("UPDATE Voter_list SET sno = sno + 1 WHERE cd = ? "
                                          "AND sno >= ?"),
                           {kBigPlace, 1});
                bare.query(QStringLiteral("INSERT INTO Voter_list (cd, sno, vno, add_hno, nm, "
                                          "fh_nm, sex, age, del) VALUES (?, ?, ?, ?, ?, ?, ?, "
                                          "?, ?)"),
                           {v.cd, v.sno, v.vno, v.add_hno, v.nm, v.fh_nm, v.sex, v.age, v.del});
                bare.query(QStringLiteral("COMMIT"));
            });
        },
        [&] {
            bare.query(QStringLiteral("BEGIN"));
            bare.query(QStringLiteral("DELETE FROM Voter_list WHERE cd = ? AND sno = 1 AND nm = "
                                      "'u;k'"),
                       {kBigPlace});
            bare.query(QStringLiteral("UPDATE Voter_list SET sno = sno - 1 WHERE cd = ? AND "
                                      "sno > 1"),
                       {kBigPlace});
            bare.query(QStringLiteral("COMMIT"));
        });
}

void countsAndRoll(Bare &bare)
{
    sideBySide(
        "location-wise counts of the whole roll", 31,
        [&] {
            return msOf(
                [&] { rural_roll::countRoll(rural_roll::CountScope::WholeRoll, QString()); });
        },
        [&] {
            return msOf([&] {
                bare.query(QStringLiteral("SELECT sex, sum(n) FROM Voter_list_count GROUP BY sex"));
            });
        });
    // Report to first page: from the click on the choice window's Report button (the window is
    // open, its choice made) until the first page is painted: the roll's view is re-created,
    // the viewer reads it, lays out the pages and paints the first. The bare side sends the same
    // statements: the view's re-creation in its transaction, then its rows.
    const QString rollSelect =
        QStringLiteral(
            "SELECT a.cd, a.dist, a.tah, a.grampan, a.inc_gram, a.poll_statnmcd, a.poll_placenmcd, "
            "b.sno, b.vno, b.add_hno, b.nm, b.fh_nm, b.sex, b.age, b.del FROM ele_loc a JOIN "
            "Voter_list b ON a.cd = b.cd WHERE a.dist = %1 AND a.tah = %2 AND a.poll_placenmcd = "
            "%3")
            .arg(db::quote(kDistrict), db::quote(kBigBlock), db::quote(kBigStation));
    int pages = 0;
    sideBySide(
        "a 1,500-voter roll, Report to first page", 21,
        [&] {
            auto *choice = forms::show<rural_roll::poll_rep>();
            choice->Combo3->setText(kDistrict);
            choice->Combo2->setText(kBigBlock);
            choice->Combo1->setText(kBigStation);
            auto *viewer = forms::instance<shell::polling>();
            const double ms = msOf([&] {
                choice->Command1_Click();
                QWidget *page = viewer->CRViewer1->findChild<QWidget *>(QStringLiteral("Page"));
                if (!page || viewer->CRViewer1->currentPage() != 1)
                    throw db::Error(QStringLiteral("the roll was not shown"));
                (void)page->grab(); // paints the first page
            });
            pages = viewer->CRViewer1->pageCount();
            viewer->unload();
            return ms;
        },
        [&] {
            return msOf([&] {
                bare.query(QStringLiteral("BEGIN"));
                if (db::isSqlite()) {
                    bare.query(QStringLiteral("DROP VIEW IF EXISTS temp1"));
                    bare.query(QStringLiteral("CREATE VIEW temp1 AS ") + rollSelect);
                } else { // a server's print view is the session's own
                    bare.query(QStringLiteral("DROP VIEW IF EXISTS pg_temp.temp1"));
                    bare.query(QStringLiteral("CREATE TEMP VIEW temp1 AS ") + rollSelect);
                }
                bare.query(QStringLiteral("COMMIT"));
                bare.query(QStringLiteral("SELECT * FROM temp1 ORDER BY cd, sno"));
            });
        },
        deleteClosedWindows);
    std::printf("    (%d pages)\n", pages);
    sideBySide(
        "  its rows as one join, without the view, bare", 11,
        [&] {
            return msOf([&] { bare.query(rollSelect + QStringLiteral(" ORDER BY a.cd, b.sno")); });
        },
        [&] {
            return msOf([&] { bare.query(rollSelect + QStringLiteral(" ORDER BY a.cd, b.sno")); });
        });
}

// Qt alone writing pages like the return's: a sheet of ruled rows of text each.
void qtAlone(const QString &path, int pages)
{
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setResolution(1440);
    QPainter p(&pdf);
    p.setFont(QFont(QStringLiteral("Noto Sans Devanagari"), 9));
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            pdf.newPage();
        for (int row = 0; row < 16; ++row) {
            const int y = 1400 + row * 620;
            for (int col = 0; col < 14; ++col)
                p.drawText(QRect(300 + col * 1100, y, 1050, 600), Qt::AlignCenter,
                           QStringLiteral("%1 कुमार").arg(page * 16 + row + col));
            p.drawLine(300, y + 610, 15700, y + 610);
        }
    }
}

void returnPdf(Bare &bare)
{
    using namespace returns_print;
    QTemporaryDir dir;
    int pages = 0;
    const report::ShapeCommand *c = findCommand(QStringLiteral("Per41_Grouping"));
    sideBySide(
        "return 4(1), 5,000 rows: choice to finished PDF / query + Qt alone", 5,
        [&] {
            return msOf([&] {
                shell::pcode = QStringLiteral("41");
                auto *w = forms::show<Per4_frm>();
                w->Combo1->setText(kDistrict);
                w->Combo3->setText(QString::fromUtf8(kThreeTierItem));
                w->Combo4->setText(QStringLiteral("2005"));
                w->Command1_Click();
                DataReport *r = openDataReport(QStringLiteral("Can_Det_Rep41"));
                if (!r || !r->CRViewer1->exportTo(dir.filePath(QStringLiteral("p.pdf"))))
                    throw db::Error(QStringLiteral("the return was not printed"));
                pages = r->CRViewer1->pageCount();
                r->unload();
            });
        },
        [&] {
            return msOf([&] {
                bare.query(c->childQuery, {QStringLiteral("2005"), kDistrict, QStringLiteral("N")});
                qtAlone(dir.filePath(QStringLiteral("q.pdf")), std::max(pages, 1));
            });
        },
        deleteClosedWindows);
    std::printf("    (%d pages)\n", pages);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIntValue("KESTAVO_BENCH_GIVE_BACK") == 0)
        report::keepFreedMemory();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_side_by_side <database file> | --server\n");
        return 2;
    }
    const bool server = qstrcmp(argv[1], "--server") == 0;
    try {
        // KESTAVO_BENCH_ONLY=search,upkeep,roll,return runs only the figures named.
        const QStringList only =
            QString::fromLocal8Bit(qgetenv("KESTAVO_BENCH_ONLY")).split(u',', Qt::SkipEmptyParts);
        const QStringList figures{QStringLiteral("search"), QStringLiteral("upkeep"),
                                  QStringLiteral("roll"), QStringLiteral("return")};
        for (const QString &name : only)
            if (!figures.contains(name))
                throw db::Error(QStringLiteral("KESTAVO_BENCH_ONLY: no figure \"%1\" (there are "
                                               "%2)")
                                    .arg(name, figures.join(QStringLiteral(", "))));
        const auto wanted = [&](const char *what) {
            return only.isEmpty() || only.contains(QLatin1String(what));
        };
        std::unique_ptr<Bare> bare;
        if (server) {
            db::setDataFile(QString());
            if (!db::odbcSourceConfigured())
                throw db::Error(QStringLiteral("no data source \"kestavo\" is declared"));
        } else {
            db::setDataFile(QString::fromLocal8Bit(argv[1]));
        }
        db::connect();
        if (db::scalar(QStringLiteral("SELECT count(*) FROM Voter_list")).toLongLong() !=
            kVoters + 1500)
            build();
        if (server)
            bare = std::make_unique<BarePq>(qgetenv("KESTAVO_BENCH_PQ"));
        else
            bare = std::make_unique<BareSqlite>(db::dataFile());
        std::printf("%s: program beside bare statements (medians)\n",
                    server ? "server (data source kestavo; libpq)"
                           : "embedded file (SQLite C API)");
        if (wanted("search"))
            search(*bare);
        if (wanted("upkeep")) {
            upkeepAndInsert(*bare);
            // The inserts left the place's old row versions behind: a server clears them now,
            // so that its own vacuum does not run beside the next timings.
            if (server)
                db::execute(QStringLiteral("VACUUM ANALYZE Voter_list"));
        }
        if (wanted("roll"))
            countsAndRoll(*bare);
        if (wanted("return"))
            returnPdf(*bare);
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    } catch (const report::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
