// A statement run on the server connection through the ODBC C API, on the same connection
// handle the Qt driver opened (so transactions and the session are shared). It reads whole
// rows: the columns are described once, bound to buffers and fetched a block of rows at a
// time, where the Qt driver fetches and converts every cell on its own and asks the server for
// column details of every statement.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace db {

class ServerLink;

class OdbcStatement
{
public:
    // link: the open connection, whose thread runs the statement.
    explicit OdbcStatement(std::shared_ptr<ServerLink> link);
    ~OdbcStatement();
    OdbcStatement(const OdbcStatement &) = delete;
    OdbcStatement &operator=(const OdbcStatement &) = delete;

    // Runs sql with the values bound to its "?" in order, waiting at most limitMs for the
    // server. False on failure: error() says why; a server that did not answer in time has its
    // connection given up (ServerFault::NoAnswer).
    bool exec(const QString &sql, const QVariantList &values, int limitMs);
    // Moves to the next row of the result; false after the last (or for a statement without
    // rows, or on a failure, which error() then tells). While another call runs on the
    // connection, a row not yet fetched is refused (error() says so) and the statement stays
    // on its row.
    bool next();
    QVariant value(int column) const; // of the current row
    QString text(int column) const;   // value(column) as text; null reads as a null string
    // The last value or text read null because another call ran on the connection (a text
    // longer than its buffer is read from the server's result on its own).
    bool cellRefused() const;
    int columnCount() const;
    QStringList columnNames() const;
    int rowsAffected() const;
    QSqlError error() const;

private:
    struct Private;
    // Runs on the link's thread; shares the statement's data, which outlives the statement
    // while a call that was given up still runs.
    static bool execOn(Private *d, const QString &sql, const QVariantList &values);
    std::shared_ptr<Private> d;
};

// Turns the link's connection to a transaction (the next statement begins it), waiting at most
// limitMs. False on failure, with error() set as a statement's.
bool beginOdbcTransaction(ServerLink &link, int limitMs, QSqlError &error);

// Ends the open transaction of the link's connection (COMMIT or ROLLBACK), waiting at most
// limitMs, and returns the connection to committing each statement. False on failure, with
// error() set as a statement's.
bool endOdbcTransaction(ServerLink &link, bool commit, int limitMs, QSqlError &error);

// The ODBC connection handle (SQLHDBC) of an open connection of Qt's ODBC driver.
void *odbcConnectionHandle(const QSqlDatabase &database);

} // namespace db
