#include "platform/db/db.h"

#include "platform/db/columnwidths.h"
#include "platform/db/odbcstatement.h"
#include "platform/db/serverfaults.h"
#include "platform/db/serverlink.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <QUrl>

#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace db {

namespace {

// The open connection's name; each open takes a new one, since a connection given up keeps
// its own until its last call has returned.
QString s_connectionName;
int s_opens = 0;
// The open server connection, whose thread runs every call that waits on the server.
std::shared_ptr<ServerLink> s_link;
// Connections given up while a call still waited: closed once that call returns. Each is held
// here for good until then, also past the program's end, since letting it go closes it, which
// would wait for that call (and keep a closing program from ending).
struct GivenUp
{
    QString name;
    QSqlDatabase database;
    std::shared_ptr<ServerLink> link;
};
QList<GivenUp> &givenUp()
{
    static QList<GivenUp> *const list = new QList<GivenUp>;
    return *list;
}
// The open server connection, held here as well as in Qt's list of connections, which Qt lets
// go as the program ends, before this layer closes its connection: one given up is then kept.
QSqlDatabase &heldConnection()
{
    static QSqlDatabase *const held = new QSqlDatabase;
    return *held;
}
ServerTimeLimits s_limits;
QString s_dataFileOverride;
QString s_openedFile;    // the embedded file this process has opened (empty: none, or a server)
bool s_embedded = false; // the open connection is the embedded database
bool s_readOnly = false; // the embedded file was opened for reading only
int s_busyWaitMs = 5000;
int s_transactionDepth = 0;
bool s_transactionFailed = false;
// A server connection can break (the server restarts, the network drops, the session is ended):
// the failing statement marks it lost and the next action opens a new one. Statements made on an
// older connection take the new one when they run again.
bool s_lost = false;
int s_generation = 0;            // counts the opens
int s_transactionStatements = 0; // statements run in the open transaction
// The server session of the connection (its backend and when it started), kept when the
// connection is lost: the next connection ends it if the server still holds it, with its locks.
struct ServerSession
{
    qint64 pid = 0;
    QString started;
};
ServerSession s_session;
// The server's id of the open transaction, taken before its commit so that a commit whose answer
// never came can be looked up on a new connection. None when the transaction wrote nothing; not
// wanted for a print's view, which is the session's own and goes with it.
bool s_transactionIdTaken = false;
std::optional<qint64> s_transactionId;
bool s_transactionIdWanted = true;
// The views this workstation made for its prints on the open server session (recreateView), and
// those of sessions lost since and not made again: a read of a lost session's view cannot run
// on a new session, which has no such view.
QSet<QString> s_sessionViews;
QSet<QString> s_lostSessionViews;

// A statement that may wait this long on the server for another workstation's save (the
// numbering lock), on top of its own limit.
int s_lockWaitMs = 0;

// The clerk's actions (beginAction): how many have begun, and the fault that ended the present
// one's use of the server (a connect that failed, a call given up), told again at once to its
// later statements. The look-up of a commit whose answer never came still connects once.
int s_actions = 0;
QString s_actionFault;
bool s_lookingUpCommit = false;

void endActionOnServer(const char *fault)
{
    if (s_actions > 0)
        s_actionFault = QLatin1String(fault);
}

// How long a server call may take: a save's statements and its end, or a read outside a save.
int serverLimit(bool saving)
{
    return (saving ? s_limits.saveMs : s_limits.readMs) + s_lockWaitMs;
}

QString rawText(const QSqlError &e)
{
    QString text = e.databaseText().trimmed();
    if (text.isEmpty())
        text = e.text().trimmed();
    if (text.isEmpty())
        text = QStringLiteral("unknown database error");
    return text;
}

QString dataFolderGone()
{
    return QStringLiteral("The data folder %1 was removed while the program was running: "
                          "nothing can be saved. Restore the folder and start the program again.")
        .arg(QFileInfo(s_openedFile).absolutePath());
}

bool openedFileGone()
{
    return s_embedded && !s_openedFile.isEmpty() && !QFileInfo::exists(s_openedFile);
}

// The database's message, in words for the faults of the embedded file that a user can meet:
// another program holding the file, a read-only file, the data folder removed. read: the
// failed call was a read outside a save (told so when the server does not answer or the
// connection was lost).
QString errorText(const QSqlError &e, bool read = false)
{
    const QString text = rawText(e);
    if (!s_embedded)
        return serverFaultText(e, read);
    // Primary result codes of SQLite: 5 busy, 6 locked, 8 read-only, 10 I/O error, 13 full,
    // 14 cannot open.
    const int code = e.nativeErrorCode().toInt() & 0xff;
    if (openedFileGone())
        return dataFolderGone();
    if (code == 5 || code == 6 || text.contains(QLatin1String("database is locked")))
        return QLatin1String(kBusyMessage);
    if (code == 8 || text.contains(QLatin1String("readonly database")))
        return QLatin1String(kReadOnlyMessage);
    if (code == 13)
        return QLatin1String(kDiskFullMessage);
    if (code == 10)
        return QLatin1String(kDiskFaultMessage);
    return text;
}

// Text is stored and compared without trailing blanks on every database: SQLite's RTRIM
// collation ignores them, a server's "C" collation does not, so none is ever written or bound.
QVariant rightTrimmed(const QVariant &v)
{
    if (v.typeId() != QMetaType::QString)
        return v;
    const QString s = v.toString();
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return n == s.size() ? v : QVariant(s.left(n));
}

bool isRead(const QString &sql)
{
    const QString head = sql.trimmed().left(6);
    return head.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0 ||
           head.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive);
}

// A read outside a save: its failure changed nothing, and is told so.
bool readOutsideSave(const QString &sql)
{
    return s_transactionDepth == 0 && isRead(sql);
}

// Does the read use a print's view of a session that is gone (or of the open one, which is being
// lost)? It is told as a lost connection rather than run again where the view does not exist.
bool readsSessionView(const QString &sql, bool openSessionToo)
{
    QSet<QString> views = s_lostSessionViews;
    if (openSessionToo)
        views.unite(s_sessionViews);
    for (const QString &name : std::as_const(views))
        if (sql.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name),
                                            QRegularExpression::CaseInsensitiveOption)))
            return true;
    return false;
}

// A call made while the window's thread waits for the server's answer to another (a timer or a
// handler running inside that wait) is refused before anything of it is sent or noted: the
// connection is in use, and the call waited for goes on as if this one had not been made.
void refuseDuringWait()
{
    if (ServerLink::waiting())
        throw Error(QLatin1String(kStillWaitingMessage));
}

// How long a connection in use may take to answer the question whether it still works, asked
// when a window opens: a working server answers it at once; one that does not is replaced.
constexpr int kPingMs = 1000;
// The driver gives up reaching the server after the connect limit; the clock, a little later,
// ends a connect that the driver does not end itself.
constexpr int kConnectGraceMs = 1000;

// A statement that changes rows (not a read, not a change of the schema or the session).
bool isRowWrite(const QString &sql)
{
    const QString head = sql.trimmed().section(u' ', 0, 0);
    for (const char *verb : {"INSERT", "UPDATE", "DELETE"})
        if (head.compare(QLatin1String(verb), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList odbcIniFiles()
{
    QStringList files;
    const QString user = qEnvironmentVariable("ODBCINI");
    if (!user.isEmpty())
        files << user;
    files << QDir::homePath() + QStringLiteral("/.odbc.ini");
    const QString sysDir = qEnvironmentVariable("ODBCSYSINI");
    files << (sysDir.isEmpty() ? QStringLiteral("/etc") : sysDir) + QStringLiteral("/odbc.ini");
    return files;
}

// Splits a script into statements at semicolons that stand outside quotes, comments, a
// function body between $$ marks and the BEGIN ... END of a trigger.
QStringList splitScript(const QString &script)
{
    QStringList out;
    QString current;
    bool inQuote = false;
    bool inDollar = false;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        if (!inQuote && !inDollar && c == u'-' && i + 1 < script.size() &&
            script.at(i + 1) == u'-') {
            while (i < script.size() && script.at(i) != u'\n')
                ++i;
            current += u'\n';
            continue;
        }
        if (!inDollar && c == u'\'')
            inQuote = !inQuote;
        if (!inQuote && c == u'$' && i + 1 < script.size() && script.at(i + 1) == u'$') {
            inDollar = !inDollar;
            current += QStringLiteral("$$");
            ++i;
            continue;
        }
        if (c == u';' && !inQuote && !inDollar) {
            const QString statement = current.trimmed();
            const bool triggerBody =
                statement.startsWith(QLatin1String("CREATE TRIGGER"), Qt::CaseInsensitive) &&
                !statement.endsWith(QLatin1String("END"), Qt::CaseInsensitive);
            if (!triggerBody) {
                if (!statement.isEmpty())
                    out << statement;
                current.clear();
                continue;
            }
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

void runScript(QSqlDatabase &database, const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("cannot read %1").arg(resource));
    const QString script = QString::fromUtf8(file.readAll());
    for (const QString &sql : splitScript(script)) {
        QSqlQuery q(database);
        if (!q.exec(sql))
            throw Error(QStringLiteral("%1: %2").arg(QFileInfo(resource).fileName(),
                                                     errorText(q.lastError())));
    }
}

QString defaultDataFile()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.local/share/kestavo");
    return dir + QStringLiteral("/kestavo.db");
}

// A stamp of the schema and reference rows this build brings, kept in the file's user_version:
// a file that carries it needs no schema run, so opening takes no write lock.
int schemaStamp()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const char *resource : {":/kestavo/db/schema.sql", ":/kestavo/db/reference.sql"}) {
        QFile file(QString::fromLatin1(resource));
        if (file.open(QIODevice::ReadOnly))
            hash.addData(file.readAll());
    }
    const QByteArray h = hash.result();
    const int stamp =
        int(((uchar(h[0]) << 24) | (uchar(h[1]) << 16) | (uchar(h[2]) << 8) | uchar(h[3])) &
            0x7fffffff);
    return stamp == 0 ? 1 : stamp;
}

bool writable(const QString &path)
{
    // By the effective user, as the open itself is checked.
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

void openEmbedded()
{
    const QString path = dataFile();
    const QFileInfo info(path);
    if (!s_openedFile.isEmpty() && s_openedFile == path && !info.exists())
        throw Error(dataFolderGone());
    if (info.exists() && !info.isFile())
        throw Error(QStringLiteral("The data file %1 is not a file.").arg(path));
    if (!info.exists() && !QDir().mkpath(info.absolutePath()))
        throw Error(QStringLiteral("The folder %1 cannot be created.").arg(info.absolutePath()));
    const bool existed = info.exists();
    // A file that cannot be written (or whose folder cannot take the journal) opens for reading
    // and printing; a write then says that the database is read-only.
    const bool readOnly = existed && (!writable(path) || !writable(info.absolutePath()));

    s_connectionName = QStringLiteral("kestavo-%1").arg(++s_opens);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), s_connectionName);
    s_embedded = true;
    s_readOnly = readOnly;
    // Opens the file and reads its table list; a file that is not a database fails here, before
    // anything is written to it. Another program holding the file makes the read wait.
    const auto openAndProbe = [&](bool immutable) -> std::optional<QSqlError> {
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(s_busyWaitMs);
        if (readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        if (immutable)
            options += QStringLiteral(";QSQLITE_OPEN_URI");
        database.setConnectOptions(options);
        database.setDatabaseName(immutable
                                     ? QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                                           QStringLiteral("?immutable=1")
                                     : path);
        if (!database.open())
            throw Error(QStringLiteral("The data file %1 cannot be opened: %2")
                            .arg(path, rawText(database.lastError())));
        QSqlQuery probe(database);
        if (probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
            return std::nullopt;
        const QSqlError error = probe.lastError();
        probe = QSqlQuery();
        database.close();
        return error;
    };
    std::optional<QSqlError> failed = openAndProbe(false);
    // A journalled file on read-only media cannot take the shared-memory file that reading it
    // needs: it is read as a file that nothing changes.
    if (failed && readOnly)
        failed = openAndProbe(true);
    if (failed) {
        const QString why = errorText(*failed);
        if (why == QLatin1String(kBusyMessage))
            throw Error(why);
        throw Error(QStringLiteral("The data file %1 is not a Kestavo database and was left "
                                   "untouched: %2")
                        .arg(path, rawText(*failed)));
    }
    s_openedFile = path;
    if (readOnly)
        return;

    // A write-ahead journal: a save costs one flush of the journal, readers do not wait for a
    // writer, and with synchronous FULL every save that said it was stored survives a power cut.
    QSqlQuery(database).exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    QSqlQuery(database).exec(QStringLiteral("PRAGMA synchronous = FULL"));

    // Schema and reference rows are written so that running them again changes nothing
    // (IF NOT EXISTS, guarded inserts): a database made by an older build gains new tables.
    {
        static const int stamp = schemaStamp();
        bool current = false;
        {
            QSqlQuery version(database);
            current = version.exec(QStringLiteral("PRAGMA user_version")) && version.next() &&
                      version.value(0).toInt() == stamp;
        }
        if (!current) {
            try {
                QSqlQuery begin(database);
                if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
                    throw Error(errorText(begin.lastError()));
                runScript(database, QStringLiteral(":/kestavo/db/schema.sql"));
                runScript(database, QStringLiteral(":/kestavo/db/reference.sql"));
                QSqlQuery(database).exec(QStringLiteral("PRAGMA user_version = %1").arg(stamp));
                QSqlQuery commit(database);
                if (!commit.exec(QStringLiteral("COMMIT")))
                    throw Error(errorText(commit.lastError()));
            } catch (...) {
                QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
                database.close();
                throw;
            }
        }
    }
    // Statistics for the query planner, kept current as the roll grows: a sampled ANALYZE when
    // an existing database is opened (a few milliseconds at district scale), PRAGMA optimize
    // when the connection closes.
    if (existed) {
        QSqlQuery(database).exec(QStringLiteral("PRAGMA analysis_limit = 1000"));
        QSqlQuery(database).exec(QStringLiteral("ANALYZE"));
    }
}

// The server driver's options, chosen for speed and set here alone (the README lists them):
// statements prepared on the server in the same round trip that runs them; an error rolls
// back the transaction (not a savepoint around every statement, which costs two round trips
// each); whole results read at once rather than through a cursor; no parse of statements on
// the client; no driver logs.
const char *const kOdbcSpeedOptions = "UseServerSidePrepare=1;Protocol=7.4-1;UseDeclareFetch=0;"
                                      "Parse=0;Debug=0;CommLog=0";

// The server session's limits, beside the speed options (the README lists them too): no
// session of this workstation outlives its connection holding locks. TCP keepalives on both
// sides notice a dead peer after about 40 s of silence (20 s idle, then 4 probes 5 s apart),
// not the system's two hours; the server ends a session left idle inside a transaction for
// 10 s (saves take milliseconds, and nothing waits for the clerk inside one); a statement
// waiting for rows another save holds gives up after the busy wait, as the numbering lock does.
// Sent with the connection's start, so they cost no round trip.
QString odbcSessionOptions()
{
    constexpr int kKeepaliveIdleS = 20;
    constexpr int kKeepaliveIntervalS = 5;
    constexpr int kKeepaliveCount = 4;
    constexpr int kIdleInTransactionMs = 10000;
    return QStringLiteral("pqopt={keepalives=1 keepalives_idle=%1 keepalives_interval=%2 "
                          "keepalives_count=%3 application_name=kestavo "
                          "options='-c tcp_keepalives_idle=%1 -c tcp_keepalives_interval=%2 "
                          "-c tcp_keepalives_count=%3 -c idle_in_transaction_session_timeout=%4 "
                          "-c lock_timeout=%5'}")
        .arg(kKeepaliveIdleS)
        .arg(kKeepaliveIntervalS)
        .arg(kKeepaliveCount)
        .arg(kIdleInTransactionMs)
        .arg(s_busyWaitMs);
}

// Notes the new session (its backend and start) and, after a lost connection, ends this
// workstation's earlier session if the server still holds it: a half-open connection would
// keep its transaction and locks until the server noticed. Only that very session is ended
// (the same backend, started at the same moment, of the same user), never another
// workstation's. The end is waited for, so that its locks are free and its transaction is
// settled when the next statement runs.
void startSession(bool endEarlier)
{
    constexpr int kEndWaitMs = 3000;
    QString sql = QStringLiteral("SELECT pg_backend_pid(), CAST(backend_start AS text)");
    if (endEarlier && s_session.pid != 0)
        sql += QStringLiteral(", (SELECT pg_terminate_backend(pid, %1) FROM pg_stat_activity "
                              "WHERE pid = %2 AND CAST(backend_start AS text) = %3 AND "
                              "usename = current_user)")
                   .arg(kEndWaitMs)
                   .arg(s_session.pid)
                   .arg(quote(s_session.started));
    sql += QStringLiteral(" FROM pg_stat_activity WHERE pid = pg_backend_pid()");
    OdbcStatement q(s_link);
    if (!q.exec(sql, {}, serverLimit(true) + kEndWaitMs) || !q.next()) {
        // A server that took the connection but then went away is one that cannot be reached.
        const QSqlError e = q.error();
        const ServerFault fault = serverFault(e);
        throw Error(fault == ServerFault::NoAnswer || fault == ServerFault::ConnectionLost
                        ? QLatin1String(kUnreachableMessage)
                        : serverFaultText(e));
    }
    s_session = {q.value(0).toLongLong(), q.text(1)};
}

void closeNamed(const QString &name)
{
    {
        QSqlDatabase database = QSqlDatabase::database(name, false);
        // Lets SQLite refresh the statistics of the tables this connection has searched.
        if (s_embedded && !s_readOnly && database.isOpen() && !openedFileGone())
            QSqlQuery(database).exec(QStringLiteral("PRAGMA optimize"));
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Opens the connection on a link's thread, as every call that waits on the server runs: the
// windows are painted and the hourglass shows meanwhile.
void openOdbc(bool endEarlier)
{
    const QString name = QStringLiteral("kestavo-%1").arg(++s_opens);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
    // The plain name: the driver puts "DSN=" before a name that has no DRIVER= or SERVER=.
    // The options after it stand before the data source's own.
    database.setDatabaseName(QLatin1String(kDataSourceName) + u';' +
                             QLatin1String(kOdbcSpeedOptions) + u';' + odbcSessionOptions());
    // Reaching the server and signing in are given up after this long (the driver passes it to
    // the server's client library as its connect timeout).
    database.setConnectOptions(
        QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(s_limits.connectSeconds));
    s_embedded = false;
    s_readOnly = false;
    struct Opened
    {
        bool open = false;
        QSqlError error;
    };
    const auto opened = std::make_shared<Opened>();
    const auto link = std::make_shared<ServerLink>();
    const ServerLink::Outcome outcome = link->run(
        [opened, database]() mutable {
            opened->open = database.open(QString(), QString());
            if (!opened->open)
                opened->error = database.lastError();
        },
        s_limits.connectSeconds * 1000 + kConnectGraceMs);
    if (outcome == ServerLink::Outcome::NoAnswer) {
        // Closed once the open returns.
        givenUp().append({name, database, link});
        throw Error(QLatin1String(kUnreachableMessage));
    }
    if (!opened->open) {
        database = QSqlDatabase();
        closeNamed(name);
        const QSqlError &e = opened->error;
        throw Error(serverFault(e) == ServerFault::Unreachable
                        ? QLatin1String(kUnreachableMessage)
                        : QStringLiteral("The data source %1 cannot be opened: %2")
                              .arg(QLatin1String(kDataSourceName), serverPrimaryMessage(e)));
    }
    link->setHandle(odbcConnectionHandle(database));
    s_connectionName = name;
    s_link = link;
    heldConnection() = database;
    startSession(endEarlier);
}

// Closes the connections given up whose last call has returned.
void closeGivenUp()
{
    QList<GivenUp> &list = givenUp();
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (!list[i].link->closable())
            continue;
        list[i].link->markClosed();
        const QString name = list.takeAt(i).name; // its copy of the connection goes first
        closeNamed(name);
    }
}

// Closes the connection; a lost one stays marked lost, so that the next action opens it again.
// A connection given up while a call still waits on it is closed once the call returns.
void closeConnection()
{
    closeGivenUp();
    s_lostSessionViews.unite(s_sessionViews);
    s_sessionViews.clear();
    const bool listed = !s_connectionName.isEmpty() && QSqlDatabase::contains(s_connectionName);
    if (!listed && !s_link)
        return;
    if (s_link && !s_link->closable()) {
        givenUp().append({s_connectionName, heldConnection(), s_link});
    } else {
        if (s_link)
            s_link->markClosed();
        heldConnection() = QSqlDatabase(); // closes it if Qt has already let it go
        if (listed)
            closeNamed(s_connectionName);
    }
    heldConnection() = QSqlDatabase();
    s_link.reset();
    s_connectionName.clear();
    s_embedded = false;
    s_readOnly = false;
    s_transactionDepth = 0;
    s_transactionFailed = false;
}

// The session ended, or a call of it was given up for want of an answer.
bool isConnectionLoss(const QSqlError &e)
{
    if (s_embedded)
        return false;
    const ServerFault fault = serverFault(e);
    return fault == ServerFault::ConnectionLost || fault == ServerFault::NoAnswer;
}

// A statement refused for a second row under a unique key: SQLite's extended result codes
// 2067 (UNIQUE) and 1555 (PRIMARY KEY), or its text; a server's SQLSTATE 23505.
bool isDuplicateKey(const QSqlError &e)
{
    if (!s_embedded)
        return serverFault(e) == ServerFault::DuplicateKey;
    const int code = e.nativeErrorCode().toInt();
    return code == 2067 || code == 1555 ||
           rawText(e).contains(QLatin1String("UNIQUE constraint failed"));
}

// Throws the error of a failed statement or commit; a lost connection is marked for the next
// action.
[[noreturn]] void fail(const QSqlError &e, bool read = false)
{
    if (isConnectionLoss(e))
        s_lost = true;
    if (!s_embedded && serverFault(e) == ServerFault::NoAnswer)
        endActionOnServer(kNoAnswerReadMessage);
    if (!s_embedded && serverFault(e) == ServerFault::Conflict)
        throw ConflictError(errorText(e));
    if (isDuplicateKey(e))
        throw DuplicateKeyError(errorText(e, read));
    throw Error(errorText(e, read));
}

bool alive(QSqlDatabase &database)
{
    if (!database.isOpen())
        return false;
    // The embedded file stays reachable while it exists (checked before); a server connection
    // can drop, so it is asked, briefly. One whose call runs is in use and left as it is; one
    // given up is not asked.
    if (s_embedded)
        return true;
    if (!s_link || !s_link->usable())
        return false;
    if (s_link->busy())
        return true;
    return OdbcStatement(s_link).exec(QStringLiteral("SELECT 1"), {}, kPingMs);
}

} // namespace

void setDataFile(const QString &path)
{
    if (path != s_dataFileOverride) {
        close();
        s_openedFile.clear();
    }
    s_dataFileOverride = path;
}

void setBusyWait(int milliseconds)
{
    s_busyWaitMs = milliseconds;
}

void setServerTimeLimits(const ServerTimeLimits &limits)
{
    s_limits = limits;
}

ServerTimeLimits serverTimeLimits()
{
    return s_limits;
}

QString dataFile()
{
    return s_dataFileOverride.isEmpty() ? defaultDataFile() : s_dataFileOverride;
}

bool odbcSourceConfigured()
{
    const QString header = QStringLiteral("[%1]").arg(QLatin1String(kDataSourceName));
    for (const QString &name : odbcIniFiles()) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&file);
        while (!in.atEnd())
            if (in.readLine().trimmed().compare(header, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

void connect()
{
    // Inside a wait for the server (a window activated by a timer's or a handler's doing) the
    // connection is in use: it is left as it is, and its state is the waiting call's.
    if (ServerLink::waiting())
        return;
    if (s_lost && !s_actionFault.isEmpty() && !s_lookingUpCommit)
        throw Error(s_actionFault);
    bool afterLoss = s_lost;
    closeGivenUp();
    if (!s_connectionName.isEmpty() && QSqlDatabase::contains(s_connectionName)) {
        if (openedFileGone()) {
            close();
            throw Error(dataFolderGone());
        }
        if (!s_lost) {
            QSqlDatabase current = QSqlDatabase::database(s_connectionName, false);
            if (alive(current))
                return;
        }
        afterLoss = true;
        closeConnection();
    }
    // The connection is closed as the program ends (the embedded file's statistics are
    // refreshed then).
    static const bool closeAtExit = [] {
        qAddPostRoutine(close);
        return true;
    }();
    Q_UNUSED(closeAtExit);
    const bool useOdbc = s_dataFileOverride.isEmpty() && odbcSourceConfigured() &&
                         QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"));
    try {
        if (useOdbc)
            openOdbc(afterLoss);
        else
            openEmbedded();
    } catch (const Error &e) {
        closeConnection();
        // The next action, from whichever window, tries again by itself, as after a lost
        // connection.
        s_lost = true;
        if (e.message() == QLatin1String(kUnreachableMessage))
            endActionOnServer(kUnreachableMessage);
        throw;
    } catch (...) {
        closeConnection();
        s_lost = true;
        throw;
    }
    s_lost = false;
    ++s_generation;
}

bool isOpen()
{
    return !s_connectionName.isEmpty() && QSqlDatabase::contains(s_connectionName) &&
           QSqlDatabase::database(s_connectionName, false).isOpen();
}

void beginAction()
{
    ++s_actions;
    s_actionFault.clear();
}

void close()
{
    closeConnection();
    s_lost = false;
    s_actionFault.clear();
    s_session = {};
    // Closed on purpose (another database): no view of the old one is waited for.
    s_sessionViews.clear();
    s_lostSessionViews.clear();
}

QSqlDatabase connection()
{
    refuseDuringWait();
    // A lost connection is opened again, except inside a transaction, which went with it.
    if (s_lost) {
        if (s_transactionDepth > 0)
            throw Error(QLatin1String(kConnectionLostMessage));
        connect();
    }
    if (!isOpen())
        throw Error(QStringLiteral("There is no open connection to the database."));
    return QSqlDatabase::database(s_connectionName, false);
}

bool isSqlite()
{
    return isOpen() && s_embedded;
}

bool isReadOnly()
{
    return isOpen() && s_readOnly;
}

void runScript(const QString &script)
{
    for (const QString &sql : splitScript(script))
        execute(sql);
}

namespace {

// Begins a transaction on the open connection.
void begin()
{
    QSqlDatabase database = connection();
    if (s_embedded) {
        if (openedFileGone())
            throw Error(dataFolderGone());
        // IMMEDIATE takes the write lock at the start, waiting for another writer; a
        // deferred transaction that read first could not wait for it and would fail.
        QSqlQuery begin(database);
        if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
            throw Error(errorText(begin.lastError()));
    } else if (QSqlError error; !beginOdbcTransaction(*s_link, serverLimit(true), error)) {
        fail(error);
    }
}

// Opens a lost connection again inside a transaction and begins the transaction there, for
// its first statement to run once more.
void reopenInTransaction()
{
    const int depth = s_transactionDepth;
    closeConnection();
    try {
        connect();
        begin();
    } catch (...) {
        s_transactionDepth = depth; // the transaction's scopes still end
        s_transactionFailed = true;
        throw;
    }
    s_transactionDepth = depth;
    s_transactionStatements = 0;
}

// Makes a statement's runner on the open connection (opening a lost one again): Qt's driver
// for the embedded file, the ODBC C API on the same connection for a server. The old runner is
// let go first, before its connection is replaced.
void makeRunner(std::optional<QSqlQuery> &query, std::unique_ptr<OdbcStatement> &odbc)
{
    query.reset();
    odbc.reset();
    QSqlDatabase database = connection();
    if (s_embedded) {
        query.emplace(database);
        query->setForwardOnly(true);
    } else {
        odbc = std::make_unique<OdbcStatement>(s_link);
    }
}

} // namespace

// ---- Statement ----

Statement::Statement(const QString &sql) : m_sql(sql)
{
    refuseDuringWait();
    makeRunner(m_query, m_odbc);
    m_generation = s_generation;
}

Statement::~Statement() = default;

Statement::Statement(const QString &sql, std::initializer_list<QVariant> values) : Statement(sql)
{
    for (const QVariant &v : values)
        m_values << v;
}

Statement &Statement::bind(const QVariant &value)
{
    m_values << value;
    return *this;
}

Statement &Statement::exec()
{
    refuseDuringWait();
    // On a server a write on its own is a transaction of its own: it runs again on a new
    // connection when the connection was found lost before it, and a commit whose answer never
    // came is looked up like any save's.
    if (s_transactionDepth == 0 && isRowWrite(m_sql)) {
        connection();
        if (!s_embedded) {
            Transaction t;
            exec();
            t.commit();
            return *this;
        }
    }
    m_onRow = false;
    // A write to a file whose folder is gone would land in a deleted file and be lost.
    if (s_embedded && !isRead(m_sql) && openedFileGone())
        throw Error(dataFolderGone());
    // A text longer than its column: a server refuses it, the embedded file would keep it.
    if (!isRead(m_sql)) {
        const QList<int> widths = writtenWidths(m_sql);
        for (qsizetype i = 0; i < qMin(widths.size(), m_values.size()); ++i) {
            const QVariant v = rightTrimmed(m_values[i]);
            if (widths[i] > 0 && v.typeId() == QMetaType::QString &&
                v.toString().size() > widths[i])
                throw Error(tooLongText(int(v.toString().size()), widths[i]));
        }
    }
    // A print's view went with a session lost since it was made.
    if (!s_embedded && readOutsideSave(m_sql) && readsSessionView(m_sql, false))
        throw Error(QLatin1String(kConnectionLostReadMessage));
    for (int attempt = 0;; ++attempt) {
        if (s_lost || m_generation != s_generation) {
            makeRunner(m_query, m_odbc);
            m_generation = s_generation;
        }
        QSqlError error;
        if (run(error))
            break;
        if (!isConnectionLoss(error)) {
            // The server's driver rolls the whole transaction back at a failed statement (no
            // savepoint around each): what follows must not commit as if it were whole. A
            // statement refused unsent (another call was waited for) leaves it as it was.
            if (m_odbc && s_transactionDepth > 0 && serverFault(error) != ServerFault::StillWaiting)
                s_transactionFailed = true;
            fail(error, readOutsideSave(m_sql));
        }
        // A server that did not answer in time is not asked again at once: a new connection
        // would most likely wait as long. Nothing of a save before its commit is stored; a
        // write on its own commits as it runs, so it may have been.
        if (serverFault(error) == ServerFault::NoAnswer) {
            m_query.reset();
            m_odbc.reset();
            if (s_transactionDepth == 0 && !isRead(m_sql)) {
                s_lost = true;
                endActionOnServer(kNoAnswerReadMessage);
                throw Error(QLatin1String(kNoAnswerAtCommitMessage));
            }
            fail(error, readOutsideSave(m_sql));
        }
        // The server ended the session and rolled back what it had not committed. The statement
        // runs again on a new connection when nothing of this save can have been stored before
        // it: a read outside a transaction, or the first statement of a transaction.
        s_lost = true;
        m_query.reset();
        m_odbc.reset();
        const bool inTransaction = s_transactionDepth > 0;
        if (attempt > 0 || (inTransaction ? s_transactionStatements > 0 : !isRead(m_sql)) ||
            (!inTransaction && readsSessionView(m_sql, true)))
            throw Error(QLatin1String(readOutsideSave(m_sql) ? kConnectionLostReadMessage
                                                             : kConnectionLostMessage));
        if (inTransaction)
            reopenInTransaction();
    }
    if (s_transactionDepth > 0)
        ++s_transactionStatements;
    if (m_odbc) {
        m_onRow = m_odbc->next();
        if (!m_onRow && m_odbc->error().isValid())
            fail(m_odbc->error(), readOutsideSave(m_sql));
    } else {
        m_onRow = m_query->isSelect() && m_query->next();
    }
    return *this;
}

bool Statement::run(QSqlError &error)
{
    if (m_odbc) {
        QVariantList values;
        values.reserve(m_values.size());
        for (const QVariant &v : std::as_const(m_values))
            values << rightTrimmed(v);
        if (m_odbc->exec(m_sql, values, serverLimit(s_transactionDepth > 0 || !isRead(m_sql))))
            return true;
        error = m_odbc->error();
        return false;
    }
    if (!m_query->prepare(m_sql)) {
        error = m_query->lastError();
        return false;
    }
    for (const QVariant &v : std::as_const(m_values))
        m_query->addBindValue(rightTrimmed(v));
    if (!m_query->exec()) {
        error = m_query->lastError();
        return false;
    }
    return true;
}

void Statement::moveNext()
{
    if (!m_onRow)
        throw Error(QStringLiteral("No current row."));
    if (!m_odbc) {
        m_onRow = m_query->next();
        return;
    }
    if (m_odbc->next())
        return;
    const QSqlError error = m_odbc->error();
    if (!error.isValid()) {
        m_onRow = false;
        return;
    }
    // Refused while another call is waited for: the statement stays on its row, and reads on
    // when asked again.
    if (serverFault(error) != ServerFault::StillWaiting)
        m_onRow = false;
    throw Error(errorText(error, readOutsideSave(m_sql)));
}

QVariant Statement::field(int i) const
{
    if (!m_onRow)
        throw Error(QStringLiteral("No current row."));
    if (!m_odbc)
        return m_query->value(i);
    QVariant v = m_odbc->value(i);
    if (v.isNull() && m_odbc->cellRefused())
        throw Error(QLatin1String(kStillWaitingMessage));
    return v;
}

QString Statement::text(int i) const
{
    if (m_odbc) {
        if (!m_onRow)
            throw Error(QStringLiteral("No current row."));
        QString t = m_odbc->text(i);
        if (t.isNull() && m_odbc->cellRefused())
            throw Error(QLatin1String(kStillWaitingMessage));
        return t;
    }
    return shownText(field(i));
}

QString shownText(const QVariant &v)
{
    if (v.isNull())
        return QString();
    // A figure reads as its digits (2000000, 0.5), never in exponent form (2e+06).
    return v.typeId() == QMetaType::Double ? numText(v.toDouble()) : v.toString();
}

double Statement::number(int i) const
{
    const QVariant v = field(i);
    if (v.isNull())
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : val(v.toString());
}

qint64 Statement::integer(int i) const
{
    return qint64(std::llround(number(i)));
}

bool Statement::isNull(int i) const
{
    return field(i).isNull();
}

int Statement::rowsAffected() const
{
    return m_odbc ? m_odbc->rowsAffected() : m_query->numRowsAffected();
}

QStringList Statement::columnNames() const
{
    if (m_odbc)
        return m_odbc->columnNames();
    QStringList names;
    const QSqlRecord rec = m_query->record();
    for (int i = 0; i < rec.count(); ++i)
        names.append(rec.fieldName(i));
    return names;
}

int execute(const QString &sql, std::initializer_list<QVariant> values)
{
    Statement s(sql, values);
    s.exec();
    return s.rowsAffected();
}

QStringList column(const QString &sql, std::initializer_list<QVariant> values)
{
    QStringList out;
    Statement s(sql, values);
    for (s.exec(); !s.eof(); s.moveNext())
        out << s.text(0);
    return out;
}

QVariant scalar(const QString &sql, std::initializer_list<QVariant> values)
{
    Statement s(sql, values);
    s.exec();
    return s.eof() ? QVariant() : s.field(0);
}

// ---- Transaction ----

namespace {

// The server's id of the open transaction, when it has written anything: one round trip before
// the commit, unless the numbering lock has taken it already.
void takeTransactionId()
{
    if (s_embedded || !s_transactionIdWanted || s_transactionIdTaken ||
        s_transactionStatements == 0)
        return;
    Statement s(QStringLiteral("SELECT txid_current_if_assigned()"));
    s.exec();
    if (!s.eof() && !s.isNull(0))
        s_transactionId = s.integer(0);
    s_transactionIdTaken = true;
}

// A commit whose answer never came: on a new connection (which first ends the earlier session,
// should the server still hold it, so that its transaction is settled) the server is asked
// whether it committed the transaction. Returns when it did: the save is stored. Throws the
// lost-connection message when it did not, and OutcomeUnknownError when that cannot be learnt.
// late: the server did not answer in time (it may still not answer: it is asked once, so that
// the clerk is not kept waiting for several connects).
void settleLostCommit(bool late)
{
    if (!s_transactionIdTaken || !s_transactionId) // nothing written, or a view of the session
        throw Error(QLatin1String(late ? kNoAnswerMessage : kConnectionLostMessage));
    const qint64 id = *s_transactionId;
    // A server that crashed is back within a few seconds: it is asked a few times.
    const int tries = late ? 1 : 4;
    constexpr unsigned kPauseMs = 750;
    const QScopedValueRollback<bool> lookingUp(s_lookingUpCommit, true);
    QString status;
    for (int attempt = 1; attempt <= tries && status.isEmpty(); ++attempt) {
        try {
            connect();
            status =
                scalar(QStringLiteral("SELECT txid_status(CAST(? AS BIGINT))"), {id}).toString();
            if (status.isEmpty())
                break; // too old to be known
        } catch (const Error &) {
            if (attempt < tries)
                QThread::msleep(kPauseMs);
        }
    }
    if (status == QLatin1String("committed"))
        return;
    if (status == QLatin1String("aborted"))
        throw Error(QLatin1String(late ? kNoAnswerMessage : kConnectionLostMessage));
    throw OutcomeUnknownError(QLatin1String(late ? kNoAnswerAtCommitMessage : kMaybeSavedMessage));
}

void rollbackOpen()
{
    if (s_embedded) {
        QSqlQuery(QSqlDatabase::database(s_connectionName, false)).exec(QStringLiteral("ROLLBACK"));
        return;
    }
    QSqlError error;
    if (!endOdbcTransaction(*s_link, false, serverLimit(true), error) && isConnectionLoss(error)) {
        s_lost = true; // the server ends the session's transaction with it
        if (serverFault(error) == ServerFault::NoAnswer)
            endActionOnServer(kNoAnswerReadMessage);
    }
}
} // namespace

Transaction::Transaction()
{
    refuseDuringWait(); // nothing of it is noted in the transaction waited for
    if (s_transactionDepth == 0) {
        s_transactionFailed = false;
        s_transactionStatements = 0;
        s_transactionIdTaken = false;
        s_transactionId.reset();
        s_transactionIdWanted = true;
        connection(); // a connect that fails is tried once
        try {
            begin();
        } catch (const Error &) {
            if (!s_lost)
                throw;
            begin(); // on a new connection
        }
    }
    ++s_transactionDepth;
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    // Not committed: an inner scope marks the whole transaction failed, the outer rolls back.
    if (--s_transactionDepth > 0) {
        s_transactionFailed = true;
        return;
    }
    if (isOpen() && !s_lost) // a lost session was rolled back by the server
        rollbackOpen();
}

void Transaction::commit()
{
    if (m_done)
        return;
    // Before the commit is sent; a failure here leaves the transaction to the destructor.
    if (s_transactionDepth == 1 && !s_lost && !s_transactionFailed)
        takeTransactionId();
    m_done = true;
    if (--s_transactionDepth > 0)
        return;
    if (s_lost)
        throw Error(QLatin1String(kConnectionLostMessage));
    if (s_transactionFailed) {
        rollbackOpen();
        throw Error(QStringLiteral("The change was rolled back because part of it failed."));
    }
    if (openedFileGone()) {
        rollbackOpen();
        throw Error(dataFolderGone());
    }
    bool answerLost = false;
    bool answerLate = false;
    if (s_embedded) {
        QSqlQuery commit(connection());
        if (!commit.exec(QStringLiteral("COMMIT"))) {
            const QString why = errorText(commit.lastError());
            rollbackOpen();
            throw Error(why);
        }
    } else if (QSqlError error; !endOdbcTransaction(*s_link, true, serverLimit(true), error)) {
        if (!isConnectionLoss(error)) {
            rollbackOpen();
            fail(error);
        }
        // The server may have stored it and only its answer was lost, or came too late.
        s_lost = true;
        answerLost = true;
        answerLate = serverFault(error) == ServerFault::NoAnswer;
    }
    if (answerLost) // looked up on a new connection, once this one is let go
        settleLostCommit(answerLate);
}

void rerunOnConflict(const std::function<void()> &save)
{
    constexpr int kRuns = 4;
    for (int run = 1;; ++run) {
        try {
            save();
            return;
        } catch (const ConflictError &) {
            if (run == kRuns || s_transactionDepth > 0)
                throw;
        }
        // The other save goes on; this one waits a little longer each time before it runs again.
        QThread::msleep(unsigned(20 * run + QRandomGenerator::global()->bounded(20)));
    }
}

void lockForNumbering(const QString &what, const QString &key)
{
    if (s_transactionDepth == 0)
        throw Error(QStringLiteral("A number can only be given inside a transaction."));
    if (s_embedded)
        return;
    // A key that is the same in every process (a place typed with trailing blanks is the same
    // place): the first eight bytes of a digest of the table and the key.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(what.toLower().toUtf8());
    hash.addData(QByteArrayView("\x1f", 1));
    hash.addData(rightTrimmed(key).toString().toUtf8());
    const QByteArray h = hash.result();
    qint64 lockKey = 0;
    for (int i = 0; i < 8; ++i)
        lockKey = qint64((quint64(lockKey) << 8) | uchar(h[i]));
    // Waits as long as a save on the embedded file waits for another program's save (the
    // setting ends with the transaction; the CTE runs before the lock is asked for); a lock not
    // granted by then is told in the same words (errorText). The server's wait does not count
    // against the time limit of the save's statement.
    // The transaction's id comes with it, for a commit whose answer may be lost.
    const QScopedValueRollback<int> lockWait(s_lockWaitMs, s_busyWaitMs);
    Statement lock(QStringLiteral("WITH wait AS (SELECT set_config('lock_timeout', ?, true)) "
                                  "SELECT pg_advisory_xact_lock(CAST(? AS BIGINT)) IS NULL, "
                                  "txid_current() FROM wait"),
                   {QStringLiteral("%1ms").arg(s_busyWaitMs), lockKey});
    lock.exec();
    if (!lock.eof() && s_transactionIdWanted) {
        s_transactionId = lock.integer(1);
        s_transactionIdTaken = true;
    }
}

// ---- Rows as read ----

namespace {
// The column that names a stored row itself, whatever its values (two rows may be equal in all
// of them): SQLite's rowid, a server's tuple id. The tuple id of a row locked for a change stays
// until the change's own write.
QString rowIdentity()
{
    return s_embedded ? QStringLiteral("rowid") : QStringLiteral("ctid");
}

QString byIdentity()
{
    return s_embedded ? QStringLiteral("rowid = ?") : QStringLiteral("ctid = CAST(? AS tid)");
}

// With withIdentity, each row's identity comes first, before its columns.
QList<QVariantList> readRows(const QString &table, const QString &condition,
                             const QVariantList &values, const QString &order, bool forChange,
                             bool withIdentity = false)
{
    // A server locks rows read for a change (another save of them waits, as for the numbering
    // lock).
    Statement s(QStringLiteral("SELECT ") +
                (withIdentity ? rowIdentity() + QStringLiteral(", ") : QString()) +
                QStringLiteral("* FROM ") + table + QStringLiteral(" WHERE ") + condition +
                QStringLiteral(" ORDER BY ") + order +
                (forChange && !s_embedded ? QStringLiteral(" FOR UPDATE") : QString()));
    for (const QVariant &v : values)
        s.bind(v);
    const QScopedValueRollback<int> lockWait(s_lockWaitMs, forChange ? s_busyWaitMs : s_lockWaitMs);
    QList<QVariantList> rows;
    for (s.exec(); !s.eof(); s.moveNext()) {
        QVariantList row;
        const int columns = int(s.columnNames().size());
        for (int c = 0; c < columns; ++c)
            row << s.field(c);
        rows << row;
    }
    return rows;
}
} // namespace

QList<QVariantList> rowsWhere(const QString &table, const QString &condition,
                              const QVariantList &values, const QString &order)
{
    return readRows(table, condition, values, order, false);
}

QList<QVariantList> rowsToChange(const QString &table, const QString &condition,
                                 const QVariantList &values, const QString &order)
{
    if (s_transactionDepth == 0)
        throw Error(QStringLiteral("Rows to change can only be read inside a transaction."));
    return readRows(table, condition, values, order, true);
}

namespace {
bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}
} // namespace

bool sameStored(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (isNumber(a) || isNumber(b)) {
        bool okA = false, okB = false;
        const double x = a.toDouble(&okA), y = b.toDouble(&okB);
        return okA && okB && x == y;
    }
    return rightTrimmed(a.toString()) == rightTrimmed(b.toString());
}

bool sameStoredRow(const QVariantList &a, const QVariantList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!sameStored(a[i], b[i]))
            return false;
    return true;
}

bool sameStoredRows(const QList<QVariantList> &a, const QList<QVariantList> &b)
{
    if (a.size() != b.size())
        return false;
    QList<bool> matched(b.size(), false);
    for (const QVariantList &row : a) {
        qsizetype i = 0;
        while (i < b.size() && (matched[i] || !sameStoredRow(row, b[i])))
            ++i;
        if (i == b.size())
            return false;
        matched[i] = true;
    }
    return true;
}

void checkAsRead(const QString &table, const QString &condition, const QVariantList &values,
                 const QList<QVariantList> &asRead, const QString &order)
{
    const QList<QVariantList> now = rowsToChange(table, condition, values, order);
    if (!sameStoredRows(now, asRead))
        throw ChangedSinceRead(values, now);
}

namespace {
// The identities of the rows of the condition that are stored as asRead, locked for the write;
// none: ChangedSinceRead with the rows now.
QVariantList rowsStoredAsRead(const QString &table, const QString &condition,
                              const QVariantList &values, const QString &order,
                              const QVariantList &asRead)
{
    if (s_transactionDepth == 0)
        throw Error(QStringLiteral("Rows to change can only be read inside a transaction."));
    QList<QVariantList> now;
    QVariantList ids;
    for (QVariantList row : readRows(table, condition, values, order, true, true)) {
        const QVariant id = row.takeFirst();
        if (sameStoredRow(row, asRead))
            ids << id;
        now << row;
    }
    if (ids.isEmpty())
        throw ChangedSinceRead(values, now);
    return ids;
}
} // namespace

int changeRowsAsRead(const QString &table, const QString &condition, const QVariantList &values,
                     const QString &order, const QVariantList &asRead, const QString &assignments,
                     const QVariantList &newValues)
{
    int changed = 0;
    for (const QVariant &id : rowsStoredAsRead(table, condition, values, order, asRead)) {
        Statement s(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + assignments +
                    QStringLiteral(" WHERE ") + byIdentity());
        for (const QVariant &v : newValues)
            s.bind(v);
        changed += s.bind(id).exec().rowsAffected();
    }
    return changed;
}

int deleteRowsAsRead(const QString &table, const QString &condition, const QVariantList &values,
                     const QString &order, const QVariantList &asRead)
{
    int deleted = 0;
    for (const QVariant &id : rowsStoredAsRead(table, condition, values, order, asRead)) {
        Statement s(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") +
                    byIdentity());
        deleted += s.bind(id).exec().rowsAffected();
    }
    return deleted;
}

// ---- Views ----

QString quote(const QString &text)
{
    QString out = rightTrimmed(text).toString();
    out.replace(u'\'', QStringLiteral("''"));
    return u'\'' + out + u'\'';
}

void recreateView(const QString &name, const QString &selectSql)
{
    // A read-only file takes no view: printing from it uses a view of this connection alone,
    // which stands before a stored view of the same name.
    if (isReadOnly()) {
        execute(QStringLiteral("DROP VIEW IF EXISTS temp.%1").arg(name));
        execute(QStringLiteral("CREATE TEMP VIEW %1 AS %2").arg(name, selectSql));
        return;
    }
    connection(); // which database it is
    if (!s_embedded) {
        // On a server the view is this workstation's own, for its session: another workstation
        // printing at the same moment makes its own and cannot change what this one reads
        // between making the view and reading it. A stored view of the same name (an older
        // version of the program made them) is dropped, once, so that a read on a new
        // connection fails in words rather than reading it.
        static QSet<QString> storedDropped;
        // A view alone is part of a read (a print's): it changes nothing stored, so a server
        // that does not answer or a lost connection is told in a read's words.
        const bool alone = s_transactionDepth == 0;
        try {
            Transaction t;
            if (alone) // a view alone goes with its session: nothing to look up
                s_transactionIdWanted = false;
            execute(QStringLiteral("DROP VIEW IF EXISTS pg_temp.%1").arg(name));
            if (!storedDropped.contains(name.toLower())) {
                const QVariant schema = scalar(
                    QStringLiteral("SELECT n.nspname FROM pg_catalog.pg_class c JOIN "
                                   "pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE "
                                   "c.relkind = 'v' AND c.relname = lower(?) AND "
                                   "n.nspname = current_schema()"),
                    {name});
                if (!schema.isNull())
                    execute(
                        QStringLiteral("DROP VIEW IF EXISTS \"%1\".%2")
                            .arg(schema.toString().replace(u'"', QStringLiteral("\"\"")), name));
            }
            execute(QStringLiteral("CREATE TEMP VIEW %1 AS %2").arg(name, selectSql));
            t.commit();
        } catch (const Error &e) {
            if (!alone)
                throw;
            if (e.message() == QLatin1String(kNoAnswerMessage) ||
                e.message() == QLatin1String(kNoAnswerAtCommitMessage))
                throw Error(QLatin1String(kNoAnswerReadMessage));
            if (e.message() == QLatin1String(kConnectionLostMessage))
                throw Error(QLatin1String(kConnectionLostReadMessage));
            throw;
        }
        storedDropped.insert(name.toLower());
        s_sessionViews.insert(name.toLower());
        s_lostSessionViews.remove(name.toLower());
        return;
    }
    Transaction t;
    execute(QStringLiteral("DROP VIEW IF EXISTS %1").arg(name));
    execute(QStringLiteral("CREATE VIEW %1 AS %2").arg(name, selectSql));
    t.commit();
}

bool viewExists(const QString &name)
{
    if (isSqlite())
        return scalar(QStringLiteral("SELECT count(*) FROM (SELECT type, name FROM sqlite_master "
                                     "UNION ALL SELECT type, name FROM sqlite_temp_master) "
                                     "WHERE type = 'view' AND name = ? COLLATE NOCASE"),
                      {name})
                   .toInt() > 0;
    // A print's view on a server is the session's own (recreateView): visible here only.
    return scalar(QStringLiteral("SELECT count(*) FROM pg_catalog.pg_class WHERE relkind = 'v' "
                                 "AND relname = lower(?) AND pg_catalog.pg_table_is_visible(oid)"),
                  {name})
               .toInt() > 0;
}

// ---- Rows as texts ----

namespace {
QStringList rowTexts(const Statement &s, int columns)
{
    QStringList cells;
    cells.reserve(columns);
    for (int c = 0; c < columns; ++c)
        cells << s.text(c);
    return cells;
}
} // namespace

QList<QStringList> rows(const QString &sql, std::initializer_list<QVariant> values, int columns)
{
    QList<QStringList> out;
    Statement s(sql, values);
    for (s.exec(); !s.eof(); s.moveNext())
        out << rowTexts(s, columns);
    return out;
}

std::optional<QStringList> firstRow(const QString &sql, std::initializer_list<QVariant> values,
                                    int columns)
{
    Statement s(sql, values);
    s.exec();
    if (s.eof())
        return std::nullopt;
    return rowTexts(s, columns);
}

} // namespace db
