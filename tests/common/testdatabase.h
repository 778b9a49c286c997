// A fresh database for one test, connected: by default a new embedded file in a temporary
// folder. With KESTAVO_TEST_SERVER=host:port:user set (scripts/test_server.sh sets it), a
// PostgreSQL database of the test executable's own, reached through the ODBC data source
// "kestavo" declared in a private odbc.ini, given the server schema for its first test and
// emptied back to the schema's own rows for each later one (built anew after a test changed it).
#pragma once

#include "platform/db/db.h"
#include "tests/common/faultproxy.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

class TestDatabase
{
public:
    TestDatabase();  // creates the database and connects
    ~TestDatabase(); // closes the connection; the folder goes with the object
    QString path() const { return m_path; } // the embedded file (empty on a server)
    QString dir() const { return m_dir.path(); }

    // Is this test run against a server? Tests of the embedded file alone skip there.
    static bool onServer();

    // Makes the database refuse every later statement of a kind ("INSERT", "UPDATE",
    // "DELETE") on a table with a message, as a full disk or a lock would; when (optional) is
    // a condition on NEW, as "NEW.tot_seat = 99". A trigger of that name, on either database.
    static void refuse(const QString &name, const QString &event, const QString &table,
                       const QString &message, const QString &when = QString());
    static void allow(const QString &name, const QString &table); // drops the refusal
    // Ends the program's session on the server from a second connection, as a server restart
    // or a dropped network does (server only).
    static void endSession();
    // Routes this executable's connection to the test server through a proxy that can fail as
    // a network does (server only; first called before the first TestDatabase is made).
    static FaultProxy &proxy();
    // The hidden column that orders a table's rows as they were inserted.
    static QString insertionOrder();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// A server process stopped (SIGSTOP) until the object goes or resume() is called (SIGCONT), as
// a server or a network that stops answering: the program's own session (its backend), or the
// whole server (the postmaster, which takes new connections). The kernel still answers the
// connection's packets, so only the program's own clock ends a wait. Server only; the test
// server runs on this computer and the tests as root or as its owner.
class StoppedServer
{
public:
    enum Process { Session, Postmaster };
    explicit StoppedServer(Process process);
    ~StoppedServer();
    StoppedServer(const StoppedServer &) = delete;
    StoppedServer &operator=(const StoppedServer &) = delete;
    void resume();

private:
    int m_pid = 0;
};

// This workstation loses the server until back() or the object's end, as `how` says: "server
// stopped" (the postmaster and the session stop answering), "session silent" or "session
// ended" with new connections refused (the network away, the server restarting), or
// "connections unanswered": new connections taken by the fault proxy but never answered (a
// server that stopped, met by a workstation whose connection has gone; the server the other
// test programs share keeps running). Server only.
class ServerAway
{
public:
    explicit ServerAway(const QString &how);
    ~ServerAway();
    ServerAway(const ServerAway &) = delete;
    ServerAway &operator=(const ServerAway &) = delete;
    void back();

private:
    std::optional<StoppedServer> m_postmaster;
    std::optional<StoppedServer> m_session;
};

// A table renamed for as long as the object lives: the reads of it fail, as a table that
// cannot be read.
class TableAway
{
public:
    explicit TableAway(const QString &table) : m_table(table)
    {
        db::execute(QStringLiteral("ALTER TABLE %1 RENAME TO %1_away").arg(m_table));
    }
    ~TableAway() { db::execute(QStringLiteral("ALTER TABLE %1_away RENAME TO %1").arg(m_table)); }
    TableAway(const TableAway &) = delete;
    TableAway &operator=(const TableAway &) = delete;

private:
    QString m_table;
};

// The test server swallows the answers to the statements that begin with `statement` (the
// next `times` of them) until the object goes: the reads fail as a silent server's do.
class AnswersSwallowed
{
public:
    explicit AnswersSwallowed(const QString &statement, int times = 1)
    {
        TestDatabase::proxy().cutAt(statement, FaultProxy::Cut::AnswerSwallowed, times);
    }
    ~AnswersSwallowed()
    {
        TestDatabase::proxy().disarm();
        TestDatabase::proxy().closeKeptSides();
    }
    AnswersSwallowed(const AnswersSwallowed &) = delete;
    AnswersSwallowed &operator=(const AnswersSwallowed &) = delete;
};

// The server time limits of the database layer, set for one test and restored after it.
class ServerTimeLimitsForTest
{
public:
    ServerTimeLimitsForTest(int connectSeconds, int saveMs, int readMs);
    ~ServerTimeLimitsForTest();

private:
    db::ServerTimeLimits m_saved;
};

// The statements this connection sends to the test server from construction on, read from the
// server's log (scripts/test_server.sh names it): each is at least one round trip. available()
// is false on the embedded file or without the log.
class ServerStatementLog
{
public:
    ServerStatementLog();
    static bool available();
    QStringList statements() const; // in the order sent, without the log's own marks

private:
    QString m_pid;
    QString m_mark;
};

// The first field of every row of a statement, as text (values bound to its "?").
QStringList column(const QString &sql, std::initializer_list<QVariant> values = {});
// The columns of a view or table as this connection reads them, in order.
QStringList viewColumns(const QString &view);
// "TABLE" or "TEMP TABLE", for a CREATE of a table in the way of a print's view: on a server
// one of the session's own, since there a print's view is the session's own.
QString objectInTheWayOfAView();

// Every row of a table in the order inserted, each field as text (null as ""). The columns that
// isNumber picks (counted from 0) are read as numbers and written plainly ("5", "2.5", never
// "5.0" or "1e+15"), so that a figure reads alike on either database.
QList<QStringList> storedRows(const QString &table,
                              const std::function<bool(int column)> &isNumber = {});

// Another workstation on the test's database (tests/common/workstation.cpp, which the test
// names as a dependency): a process of its own with its own connection, given the arguments
// after the database; its lines, each a message its windows showed ("message ...") or what it
// did. A workstation that fails or does not end within a minute gives one "error" line.
QStringList otherWorkstation(const TestDatabase &database, const QStringList &arguments);
// The same, left running while the test goes on (one that holds its save open: "hold MS ...").
// workstationSays waits for its next line and tells whether it is `line`; finishedLines gives
// its lines from then on once it ended, as otherWorkstation does.
std::unique_ptr<QProcess> startOtherWorkstation(const TestDatabase &database,
                                                const QStringList &arguments);
bool workstationSays(QProcess &p, const QString &line);
QStringList finishedLines(QProcess &p);

// Skips the rest of a test that concerns only the embedded file.
#define SKIP_ON_SERVER()                                                                           \
    do {                                                                                           \
        if (TestDatabase::onServer())                                                              \
            QSKIP("concerns the embedded database only");                                          \
    } while (false)
