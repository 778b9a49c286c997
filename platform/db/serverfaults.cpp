#include "platform/db/serverfaults.h"

#include "platform/db/db.h"

#include <QRegularExpression>

namespace db {

namespace {

// The driver's error numbers: 101 the server was not reached, 35 the connection broke.
constexpr int kNotReached = 101;
constexpr int kCommunication = 35;

bool holdsAny(const QString &text, std::initializer_list<const char *> parts)
{
    for (const char *p : parts)
        if (text.contains(QLatin1String(p), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

ServerFault serverFault(const QSqlError &e)
{
    const QString text = e.databaseText() + u'\n' + e.driverText();
    const int code = e.nativeErrorCode().toInt();
    if (e.type() == QSqlError::ConnectionError &&
        (code == kNotReached || holdsAny(text, {"could not connect", "Connection refused",
                                                "could not translate host", "timeout expired"})))
        return ServerFault::Unreachable;
    // Statements run through the ODBC C API carry the SQLSTATE: class 08 is a broken
    // connection, HYT00 a call the server did not answer in time, 40001 and 40P01 a save that
    // met another, 22001 a text too long, 23505 a unique key stored already, 55P03 a lock not
    // granted in time.
    const QString state = e.nativeErrorCode();
    if (state.size() == 5) {
        if (state == QLatin1String("HYT00"))
            return ServerFault::NoAnswer;
        if (state == QLatin1String("HY010"))
            return ServerFault::StillWaiting;
        if (state.startsWith(QLatin1String("08")))
            return ServerFault::ConnectionLost;
        if (state == QLatin1String("40001") || state == QLatin1String("40P01"))
            return ServerFault::Conflict;
        if (state == QLatin1String("22001"))
            return ServerFault::TooLong;
        if (state == QLatin1String("23505"))
            return ServerFault::DuplicateKey;
        if (state == QLatin1String("55P03"))
            return ServerFault::Busy;
    }
    // Inside a transaction the driver first sets a savepoint of its own: on a broken connection
    // that is what fails.
    if (code == kCommunication ||
        holdsAny(text,
                 {"connection has been lost", "connection lost", "server closed the connection",
                  "terminating connection", "could not send data", "could not receive data",
                  "no connection to", "connection dead", "internal SAVEPOINT failed"}))
        return ServerFault::ConnectionLost;
    if (holdsAny(text, {"deadlock detected", "could not serialize access"}))
        return ServerFault::Conflict;
    if (holdsAny(text, {"value too long for type"}))
        return ServerFault::TooLong;
    if (holdsAny(text, {"duplicate key value violates unique constraint"}))
        return ServerFault::DuplicateKey;
    return ServerFault::Other;
}

bool tellsServerAway(const QString &message)
{
    for (const char *away : {kUnreachableMessage, kNoAnswerMessage, kNoAnswerReadMessage})
        if (message.contains(QLatin1String(away)))
            return true;
    return false;
}

bool tellsOfServer(const QString &message)
{
    if (tellsServerAway(message))
        return true;
    for (const char *told : {kConnectionLostMessage, kConnectionLostReadMessage, kMaybeSavedMessage,
                             kNoAnswerAtCommitMessage})
        if (message.contains(QLatin1String(told)))
            return true;
    return false;
}

QString serverPrimaryMessage(const QSqlError &e)
{
    QString text = e.databaseText().trimmed();
    if (text.isEmpty())
        text = e.driverText().trimmed();
    // The server's first line is its primary message; detail, hint and the driver's own
    // sentences follow on later lines (the driver joins them with ";\n").
    text = text.section(u'\n', 0, 0).trimmed();
    static const QRegularExpression driverNames(QStringLiteral("^(\\[[^\\]]*\\])+\\s*"));
    static const QRegularExpression severity(
        QStringLiteral("^(ERROR|FATAL|PANIC|WARNING|NOTICE):\\s*"));
    text.remove(driverNames);
    text.remove(severity);
    if (text.endsWith(u';'))
        text.chop(1);
    // What the driver says of itself alone ("SQLPrepareW unable ...", "QODBC: ...") is no
    // message of the server.
    if (text.startsWith(QLatin1String("SQL")) || text.startsWith(QLatin1String("QODBC")))
        return {};
    return text.trimmed();
}

QString serverFaultText(const QSqlError &e, bool read)
{
    switch (serverFault(e)) {
    case ServerFault::Unreachable:
        return QLatin1String(kUnreachableMessage);
    case ServerFault::ConnectionLost:
        return QLatin1String(read ? kConnectionLostReadMessage : kConnectionLostMessage);
    case ServerFault::NoAnswer:
        return QLatin1String(read ? kNoAnswerReadMessage : kNoAnswerMessage);
    case ServerFault::StillWaiting:
        return QLatin1String(kStillWaitingMessage);
    case ServerFault::Conflict:
        return QLatin1String(kConflictMessage);
    case ServerFault::Busy:
        return QLatin1String(kBusyMessage);
    case ServerFault::TooLong: {
        static const QRegularExpression width(QStringLiteral("varying\\((\\d+)\\)"));
        const QRegularExpressionMatch m = width.match(e.databaseText());
        return m.hasMatch()
                   ? QStringLiteral("A text is longer than the %1 characters its column holds: "
                                    "the change was not saved.")
                         .arg(m.captured(1))
                   : QStringLiteral("A text is longer than its column holds: the change was not "
                                    "saved.");
    }
    case ServerFault::DuplicateKey:
    case ServerFault::Other:
        break;
    }
    const QString primary = serverPrimaryMessage(e);
    return primary.isEmpty()
               ? QStringLiteral("The database server could not carry out the request.")
               : QStringLiteral("The database server could not carry out the request: %1.")
                     .arg(primary);
}

} // namespace db
