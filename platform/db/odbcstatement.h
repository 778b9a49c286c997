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

class OdbcStatement
{
public:
    // handle: the SQLHDBC of the open connection.
    explicit OdbcStatement(void *connectionHandle);
    ~OdbcStatement();
    OdbcStatement(const OdbcStatement &) = delete;
    OdbcStatement &operator=(const OdbcStatement &) = delete;

    // Runs sql with the values bound to its "?" in order. False on failure: error() says why.
    bool exec(const QString &sql, const QVariantList &values);
    // Moves to the next row of the result; false after the last (or for a statement without
    // rows, or on a failure, which error() then tells).
    bool next();
    QVariant value(int column) const; // of the current row
    QString text(int column) const;   // value(column) as text; null reads as a null string
    int columnCount() const;
    QStringList columnNames() const;
    int rowsAffected() const;
    QSqlError error() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The ODBC connection handle (SQLHDBC) of an open connection of Qt's ODBC driver.
void *odbcConnectionHandle(const QSqlDatabase &database);

} // namespace db
