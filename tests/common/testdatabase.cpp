/*
 * Gives each test a database in a known state: a fresh SQLite file, or a PostgreSQL database of
 * the test program's own when KESTAVO_TEST_SERVER names a server. On a server the first
 * TestDatabase creates that database and writes the DSN the program connects by; each one then
 * empties the tables back to their starting rows or, if the schema was changed, builds it anew.
 * Other helpers make the server fail, by signals to its processes, by ending the session or
 * through the FaultProxy, and undo this in their destructors. The rest read back rows and logged
 * statements or run a second copy of the program as another workstation.
 */
#include "tests/common/testdatabase.h"

#include "platform/db/db.h"
#include "platform/db/numbers.h"
#include "tests/common/testslice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>
#include <signal.h>

namespace {

struct Server
{
    QString host, port, user;
};

// Has to exist before the first TestDatabase on a server: prepareServer() writes the DSN once, and
// only a proxy that is there by then gets its port into it. The program's connections would
// otherwise go straight to the server.
std::unique_ptr<FaultProxy> s_proxy;

Server serverSettings()
{
    // The form is host:port:user, as in "localhost:5432:tester". An unset variable splits into one
    // empty part, and anything under three parts means no server, so the tests run on SQLite.
    const QStringList parts = qEnvironmentVariable("KESTAVO_TEST_SERVER").split(u':');
    if (parts.size() < 3)
        return {};
    return {parts[0], parts[1], parts[2]};
}

QString readSource(const QString &name)
{
    QFile file(QStringLiteral(KESTAVO_DB_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

// Once per test executable: a database of its own (tests of several executables run at the same
// time), created with a linguistic collation as an office's server may have, so that the
// program's own "C" columns are what makes names compare by code point; and the DSN that
// names it.
// A connection of the test's own to the test server's database `database`, outside the program's.
QSqlDatabase adminConnection(const QString &database)
{
    // Goes to the server's own address, not the proxy's, so it still works while the proxy refuses
    // or cuts connections. The connection name is fixed, so only one may be in use at a time and
    // each caller removes it when done.
    const Server s = serverSettings();
    QSqlDatabase admin =
        QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("kestavo_test_admin"));
    admin.setDatabaseName(QStringLiteral("DRIVER={PostgreSQL Unicode};SERVER=%1;PORT=%2;"
                                         "DATABASE=%3;UID=%4;PWD=;")
                              .arg(s.host, s.port, database, s.user));
    if (!admin.open())
        qFatal("test server: %s", qPrintable(admin.lastError().text()));
    return admin;
}

// Building the server schema for every test (some 170 statements, a DROP SCHEMA of them all
// first) costs seconds on a busy server. The database keeps it instead, with the rows it holds
// when built, and a test gets it emptied back to those rows. Every change of a stored object
// (DDL outside the session's own temporary ones) marks the schema changed, and the next test
// builds it anew. Needs a superuser for the event triggers; without one every test builds it.
bool s_keepsSchema = false;

bool prepareKeptSchema(const QString &database)
{
    bool ok = true;
    {
        QSqlDatabase admin = adminConnection(database);
        // The helper objects live in a schema of their own because the rebuild drops public with
        // all it holds. The state starts as changed, so the first reset() returns 0 and the schema
        // gets built. keep() creates tables itself, which fires the DDL trigger and marks the
        // schema changed; its update to false therefore has to come last.
        for (const char *sql : {
                 "CREATE SCHEMA kestavo_test",
                 "CREATE TABLE kestavo_test.state (schema_changed boolean NOT NULL)",
                 "INSERT INTO kestavo_test.state VALUES (true)",
                 "CREATE TABLE kestavo_test.kept (tbl text NOT NULL)",
                 // Temporary objects (a print's view) go with their session: they change
                 // nothing kept.
                 "CREATE FUNCTION kestavo_test.ddl_done() RETURNS event_trigger LANGUAGE plpgsql "
                 "AS $$ BEGIN IF EXISTS (SELECT 1 FROM pg_event_trigger_ddl_commands() WHERE "
                 "schema_name IS NULL OR NOT starts_with(schema_name, 'pg_temp')) THEN UPDATE "
                 "kestavo_test.state SET schema_changed = true; END IF; END $$",
                 "CREATE FUNCTION kestavo_test.dropped() RETURNS event_trigger LANGUAGE plpgsql "
                 "AS $$ BEGIN IF EXISTS (SELECT 1 FROM pg_event_trigger_dropped_objects() WHERE "
                 "original AND NOT is_temporary) THEN UPDATE kestavo_test.state SET "
                 "schema_changed = true; END IF; END $$",
                 "CREATE EVENT TRIGGER kestavo_test_ddl ON ddl_command_end "
                 "EXECUTE FUNCTION kestavo_test.ddl_done()",
                 "CREATE EVENT TRIGGER kestavo_test_drop ON sql_drop "
                 "EXECUTE FUNCTION kestavo_test.dropped()",
                 // After the schema is built: a copy of each table that holds rows.
                 "CREATE FUNCTION kestavo_test.keep() RETURNS integer LANGUAGE plpgsql AS $$ "
                 "DECLARE t text; has boolean; BEGIN "
                 "FOR t IN SELECT tbl FROM kestavo_test.kept LOOP "
                 "EXECUTE format('DROP TABLE kestavo_test.%I', 'rows_' || t); END LOOP; "
                 "DELETE FROM kestavo_test.kept; "
                 "FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = 'public' LOOP "
                 "EXECUTE format('SELECT EXISTS (SELECT 1 FROM public.%I)', t) INTO has; "
                 "IF has THEN "
                 "EXECUTE format('CREATE TABLE kestavo_test.%I AS SELECT * FROM public.%I "
                 "ORDER BY ctid', 'rows_' || t, t); "
                 "INSERT INTO kestavo_test.kept VALUES (t); END IF; END LOOP; "
                 "UPDATE kestavo_test.state SET schema_changed = false; RETURN 1; END $$",
                 // Before a test: 1 when the tables are emptied and the kept rows back, in the
                 // order they were inserted; 0 when the schema changed (to be built anew).
                 "CREATE FUNCTION kestavo_test.reset() RETURNS integer LANGUAGE plpgsql AS $$ "
                 "DECLARE t text; has boolean; "
                 "filled text[] := ARRAY(SELECT tbl FROM kestavo_test.kept); BEGIN "
                 "IF (SELECT schema_changed FROM kestavo_test.state) THEN RETURN 0; END IF; "
                 "FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = 'public' LOOP "
                 "IF NOT t = ANY(filled) THEN "
                 "EXECUTE format('SELECT EXISTS (SELECT 1 FROM public.%I)', t) INTO has; "
                 "IF has THEN filled := filled || t; END IF; END IF; END LOOP; "
                 "IF cardinality(filled) > 0 THEN EXECUTE 'TRUNCATE ' || (SELECT "
                 "string_agg(format('public.%I', x), ', ') FROM unnest(filled) x); END IF; "
                 "FOR t IN SELECT tbl FROM kestavo_test.kept LOOP "
                 "EXECUTE format('INSERT INTO public.%I SELECT * FROM kestavo_test.%I ORDER BY "
                 "ctid', t, 'rows_' || t); END LOOP; RETURN 1; END $$",
             }) {
            QSqlQuery q(admin);
            if (!q.exec(QString::fromLatin1(sql))) {
                // A failure here costs time only: the caller gets false, and every test then
                // builds the schema.
                qWarning("test server: the schema is built for every test: %s",
                         qPrintable(q.lastError().text()));
                ok = false;
                break;
            }
        }
        admin.close();
    }
    // The connection may be removed only when no QSqlDatabase or QSqlQuery uses it any more, which
    // is why those objects live in the inner block.
    QSqlDatabase::removeDatabase(QStringLiteral("kestavo_test_admin"));
    return ok;
}

void prepareServer()
{
    static bool done = false;
    if (done)
        return;
    const Server s = serverSettings();
    // One database per test program, and per slice of one (slices run side by side).
    const QString name = QStringLiteral("kestavo_") +
                         QFileInfo(QCoreApplication::applicationFilePath()).baseName().toLower() +
                         testSliceSuffix();
    {
        // Connects to the postgres database, since a database cannot be dropped or created from a
        // session inside it. FORCE ends sessions an earlier run left behind. The name stands
        // unquoted in the SQL, where the server folds it to lower case; toLower() keeps the
        // program's part of the DSN's name the same.
        QSqlDatabase admin = adminConnection(QStringLiteral("postgres"));
        // Only template0 may be copied with a locale or encoding other than its own. The two
        // statements run separately because neither is allowed inside a transaction block.
        for (const QString &sql :
             {QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name),
              QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' "
                             "LOCALE_PROVIDER icu ICU_LOCALE 'en-US' LOCALE 'C.UTF-8'")
                  .arg(name)}) {
            QSqlQuery q(admin);
            if (!q.exec(sql))
                qFatal("test server: %s", qPrintable(q.lastError().text()));
        }
        admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kestavo_test_admin"));
    s_keepsSchema = prepareKeptSchema(name);

    // Static, so that the file is still there for every connection the process makes later; it
    // goes when the program exits.
    static QTemporaryDir iniDir;
    const QString ini = iniDir.filePath(QStringLiteral("odbc.ini"));
    QFile file(ini);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        qFatal("cannot write %s", qPrintable(ini));
    file.write(QStringLiteral("[%1]\nDriver = PostgreSQL Unicode\nServername = %2\nPort = %3\n"
                              "Database = %4\nUsername = %5\nPassword =\n")
                   .arg(QLatin1String(db::kDataSourceName),
                        s_proxy ? QStringLiteral("127.0.0.1") : s.host,
                        s_proxy ? QString::number(s_proxy->port()) : s.port, name, s.user)
                   .toUtf8());
    file.close();
    // The ODBC driver manager finds the DSN through this variable, so it must be set before the
    // program first connects. The admin connections above name their driver directly and need no
    // DSN.
    qputenv("ODBCINI", QFile::encodeName(ini));
    done = true;
}

} // namespace

bool TestDatabase::onServer()
{
    return !serverSettings().host.isEmpty();
}

void TestDatabase::refuse(const QString &name, const QString &event, const QString &table,
                          const QString &message, const QString &when)
{
    // The trailing space separates the condition from the word that follows it. Without a
    // condition the trigger refuses every row: event INSERT on table Dist gives "BEFORE INSERT ON
    // Dist FOR EACH ROW BEGIN ...".
    const QString condition = when.isEmpty() ? QString() : QStringLiteral("WHEN (%1) ").arg(when);
    if (!onServer()) {
        db::execute(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW %4"
                                   "BEGIN SELECT RAISE(ABORT, %5); END")
                        .arg(name, event, table, condition, db::quote(message)));
        return;
    }
    // PostgreSQL triggers call a function, so the message is quoted twice, once inside the body
    // and once with the body as a literal. OR REPLACE matters because allow() drops the trigger
    // but leaves the function, and the same name may be refused again.
    db::execute(QStringLiteral("CREATE OR REPLACE FUNCTION %1_refuse() RETURNS trigger "
                               "LANGUAGE plpgsql AS %2")
                    .arg(name, db::quote(QStringLiteral("BEGIN RAISE EXCEPTION %1; END")
                                             .arg(db::quote(message)))));
    // Creating the trigger is a schema change, so with a kept schema the next test builds it anew
    // and a trigger never allowed again does not carry over.
    db::execute(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW %4"
                               "EXECUTE FUNCTION %1_refuse()")
                    .arg(name, event, table, condition));
}

void TestDatabase::allow(const QString &name, const QString &table)
{
    // PostgreSQL trigger names belong to their table, so it must be named; in SQLite the trigger's
    // name is enough.
    if (onServer())
        db::execute(QStringLiteral("DROP TRIGGER %1 ON %2").arg(name, table));
    else
        db::execute(QStringLiteral("DROP TRIGGER %1").arg(name));
}

void TestDatabase::endSession()
{
    // The process id is asked over the program's own session, then ended from another one. The
    // server waits up to 5000 ms for the process to be gone, so that the program's next statement
    // meets a dead connection.
    const int pid = db::scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
    {
        QSqlDatabase admin = adminConnection(QStringLiteral("postgres"));
        QSqlQuery q(admin);
        if (!q.exec(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(pid)))
            qFatal("test server: %s", qPrintable(q.lastError().text()));
        // Lets go of the query's result before the connection is closed and removed.
        q = QSqlQuery();
        admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kestavo_test_admin"));
}

FaultProxy &TestDatabase::proxy()
{
    if (!s_proxy) {
        const Server s = serverSettings();
        s_proxy = std::make_unique<FaultProxy>(s.host, s.port.toInt());
    }
    return *s_proxy;
}

StoppedServer::StoppedServer(Process process)
{
    // Asked over the program's session, which must still be answering. The id is used in /proc and
    // kill() here, so the server has to run on the same machine as the test.
    int pid = db::scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
    if (process == Postmaster) {
        // The backend's parent: the fourth field of its /proc stat line, after the name in
        // parentheses.
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(stat.fileName()));
        // The name may itself hold spaces or parentheses, so the fields are counted from the last
        // one: "4242 (postgres) S 4200 ..." leaves "S 4200 ...", whose second field is the parent,
        // 4200. A missing field becomes 0 and is caught below.
        const QByteArray line = stat.readAll();
        pid = line.mid(line.lastIndexOf(')') + 2).split(' ').value(1).toInt();
    }
    // An id of 0 or less must never reach kill(), where it means a group of processes: 0 would
    // stop the test itself.
    if (pid <= 0 || ::kill(pid, SIGSTOP) != 0)
        qFatal("cannot stop the server process %d", pid);
    m_pid = pid;
}

StoppedServer::~StoppedServer()
{
    resume();
}

// Clearing m_pid makes a second call do nothing, so the destructor may follow an explicit resume()
// without signalling a process id that may by then belong to another process.
void StoppedServer::resume()
{
    if (m_pid > 0)
        ::kill(m_pid, SIGCONT);
    m_pid = 0;
}

ServerAway::ServerAway(const QString &how)
{
    // The texts compared must match exactly; anything else falls through to the last case, where
    // the session is ended and new connections are refused.
    if (how == QLatin1String("server stopped")) {
        // The order matters: a stopped session could no longer tell the id from which the
        // postmaster is found.
        m_postmaster.emplace(StoppedServer::Postmaster); // found through the session
        m_session.emplace(StoppedServer::Session);
        return;
    }
    if (how == QLatin1String("connections unanswered")) {
        TestDatabase::proxy().silenceConnections(true);
        return;
    }
    if (how == QLatin1String("session silent"))
        m_session.emplace(StoppedServer::Session);
    else
        TestDatabase::endSession();
    TestDatabase::proxy().refuseConnections(true);
}

ServerAway::~ServerAway()
{
    back();
}

void ServerAway::back()
{
    // Undoes every way of being away without asking which was chosen. Emptying an optional that
    // holds nothing has no effect, so the destructor may run this again after an explicit call.
    m_session.reset();
    m_postmaster.reset();
    TestDatabase::proxy().refuseConnections(false);
    TestDatabase::proxy().silenceConnections(false);
}

ServerTimeLimitsForTest::ServerTimeLimitsForTest(int connectSeconds, int saveMs, int readMs)
    : m_saved(db::serverTimeLimits())
{
    // The old limits were read into m_saved by the initialiser, before this line replaces them.
    db::setServerTimeLimits({connectSeconds, saveMs, readMs});
}

ServerTimeLimitsForTest::~ServerTimeLimitsForTest()
{
    db::setServerTimeLimits(m_saved);
}

QString TestDatabase::insertionOrder()
{
    // Both are the row's place in storage. On PostgreSQL an updated row gets a new version with
    // another ctid, so the order holds for rows not changed since they were inserted.
    return onServer() ? QStringLiteral("ctid") : QStringLiteral("rowid");
}

TestDatabase::TestDatabase()
{
    if (!onServer()) {
        m_path = m_dir.filePath(QStringLiteral("kestavo.db"));
        db::setDataFile(m_path);
        db::connect();
        return;
    }
    prepareServer();
    db::setDataFile(QString());
    db::connect();
    // In the first test the state is still changed, so reset() gives 0 and the build below runs. A
    // second test gets 1 and returns here, unless the first one changed a stored object.
    if (s_keepsSchema && db::scalar(QStringLiteral("SELECT kestavo_test.reset()")).toInt() == 1)
        return;
    static const QString schema = readSource(QStringLiteral("schema.postgresql.sql"));
    static const QString reference = readSource(QStringLiteral("reference.sql"));
    db::execute(QStringLiteral("DROP SCHEMA public CASCADE"));
    db::execute(QStringLiteral("CREATE SCHEMA public"));
    db::runScript(schema);
    db::runScript(reference);
    // Comes after both scripts: it copies the rows they stored and clears the changed mark that
    // building the schema set.
    if (s_keepsSchema)
        db::scalar(QStringLiteral("SELECT kestavo_test.keep()"));
}

TestDatabase::~TestDatabase()
{
    // Closed in the body, before the members are destroyed, so the directory holding the SQLite
    // file goes with no connection open on it.
    db::close();
    db::setDataFile(QString());
}

bool ServerStatementLog::available()
{
    return TestDatabase::onServer() && !qEnvironmentVariableIsEmpty("KESTAVO_TEST_SERVER_LOG");
}

ServerStatementLog::ServerStatementLog()
{
    if (!available())
        return;
    static int marks = 0;
    // Logging is switched on before the mark is sent, or the mark itself would be missing from the
    // log. The counter keeps marks of the same session apart: process 4242 gives
    // "kestavo-log-mark-4242-1", then "-2".
    db::execute(QStringLiteral("SET log_statement = 'all'"));
    m_pid = db::scalar(QStringLiteral("SELECT pg_backend_pid()")).toString();
    m_mark = QStringLiteral("kestavo-log-mark-%1-%2").arg(m_pid).arg(++marks);
    db::execute(QStringLiteral("SELECT '%1-from'").arg(m_mark));
}

QStringList ServerStatementLog::statements() const
{
    // The process id stays empty when the constructor found no log to read.
    if (m_pid.isEmpty())
        return {};
    // Reading stops at the first end mark, so a second call on the same object gives the same list
    // again, without the statements run in between.
    db::execute(QStringLiteral("SELECT '%1-to'").arg(m_mark));
    QFile file(qEnvironmentVariable("KESTAVO_TEST_SERVER_LOG"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read the server log %s", qPrintable(file.fileName()));
    // Lines of this session: "<time> [pid] LOG:  statement: ..." (simple protocol) or
    // "... LOG:  execute <name>: ..." (a prepared statement run).
    const QString session = QStringLiteral("[%1] LOG:  ").arg(m_pid);
    QStringList out;
    bool inside = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const qsizetype at = line.indexOf(session);
        if (at < 0)
            continue;
        // Keeps what follows the session's prefix: "... [4242] LOG:  statement: SELECT 1" gives
        // "statement: SELECT 1". Further lines of a statement that spans several carry no prefix
        // and are left out.
        const QString entry = line.mid(at + session.size());
        if (!entry.startsWith(QLatin1String("statement: ")) &&
            !entry.startsWith(QLatin1String("execute ")))
            continue;
        if (entry.contains(m_mark + QLatin1String("-from"))) {
            inside = true;
            continue;
        }
        if (entry.contains(m_mark + QLatin1String("-to")))
            break;
        if (inside)
            out << entry;
    }
    return out;
}

QStringList column(const QString &sql, std::initializer_list<QVariant> values)
{
    QStringList out;
    db::Statement s(sql, values);
    for (s.exec(); !s.eof(); s.moveNext())
        out << s.text(0);
    return out;
}

QString objectInTheWayOfAView()
{
    // A temporary table goes with its session and does not mark the kept schema as changed.
    return TestDatabase::onServer() ? QStringLiteral("TEMP TABLE") : QStringLiteral("TABLE");
}

QStringList viewColumns(const QString &view)
{
    // The condition is never true, so the column names come without any row being read.
    db::Statement s(QStringLiteral("SELECT * FROM ") + view + QStringLiteral(" WHERE 1 = 0"));
    s.exec();
    return s.columnNames();
}

QList<QStringList> storedRows(const QString &table, const std::function<bool(int column)> &isNumber)
{
    QList<QStringList> out;
    db::Statement s(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY ") +
                    TestDatabase::insertionOrder());
    s.exec();
    // Columns that isNumber picks go through numText(), so that a number's text does not depend on
    // how the database writes it. Nulls are taken as text, as is everything when no function is
    // given.
    const int columns = int(s.columnNames().size());
    for (; !s.eof(); s.moveNext()) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row << (isNumber && isNumber(c) && !s.isNull(c) ? db::numText(s.number(c)) : s.text(c));
        out << row;
    }
    return out;
}

std::unique_ptr<QProcess> startOtherWorkstation(const TestDatabase &database,
                                                const QStringList &arguments)
{
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The other process opens the same SQLite file by its path. On a server the path is empty and
    // "-" stands for it; there the process inherits ODBCINI and finds the same DSN.
    p->start(QStringLiteral(KESTAVO_WORKSTATION),
             QStringList{database.path().isEmpty() ? QStringLiteral("-") : database.path()} +
                 arguments);
    return p;
}

bool workstationSays(QProcess &p, const QString &line)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
        // Takes exactly one line, and a line that differs is used up as well, so the calls must
        // follow the order in which the workstation writes.
        if (p.canReadLine())
            return QString::fromUtf8(p.readLine()).trimmed() == line;
        // A second without output is no failure; only a process that has ended is. Otherwise the
        // wait goes on to the 60 seconds.
        if (!p.waitForReadyRead(1000) && p.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

QStringList finishedLines(QProcess &p)
{
    if (!p.waitForFinished(60000)) {
        // A killed process does not count as a normal exit, so a hang ends in the error below.
        p.kill();
        p.waitForFinished();
    }
    const QStringList lines =
        QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // The failure comes back as a single line holding all the output, joined by slashes, so
    // comparing it with the expected lines fails and shows what happened.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {QStringLiteral("error: the other workstation failed: ") + lines.join(u'/')};
    return lines;
}

QStringList otherWorkstation(const TestDatabase &database, const QStringList &arguments)
{
    // The temporary pointer lives to the end of the full expression, so the process outlasts the
    // call that reads it.
    return finishedLines(*startOtherWorkstation(database, arguments));
}
