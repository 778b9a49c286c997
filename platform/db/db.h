// Database access: the one connection to the data source "kestavo", statements with bound
// parameters, transactions, view re-creation and the number rules shared by every window.
#pragma once

#include "platform/db/dberror.h"
#include "platform/db/numbers.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>

namespace db {

class OdbcStatement;

// The fixed data-source name: the ODBC data source of this name when one is configured,
// otherwise the embedded SQLite file "<name>.db" in the user's data folder.
inline constexpr const char *kDataSourceName = "kestavo";

// The messages for the faults of the embedded file a user can meet.
inline constexpr const char *kBusyMessage =
    "The database is busy: another copy of the program is saving. Try again.";
inline constexpr const char *kReadOnlyMessage =
    "The database is read-only: the change was not saved.";
inline constexpr const char *kDiskFullMessage =
    "The disk that holds the database is full: the change was not saved. Free some space on "
    "it (move old files elsewhere), then save again.";
inline constexpr const char *kDiskFaultMessage =
    "The database file could not be read or written (a fault of the disk): the change was not "
    "saved. Check the disk, then try again.";

// Where the connection goes. Tests and the benchmark point it at a file of their own; the
// program leaves it at the default (ODBC data source if configured, else the user's data file).
void setDataFile(const QString &path); // empty: back to the default
QString dataFile();                    // the embedded database file in use
bool odbcSourceConfigured();           // is an ODBC data source "kestavo" declared?
// How long a statement on the embedded file, or a numbering save on a server, waits for another
// program's save (default 5 s).
void setBusyWait(int milliseconds);
// How long a server may take to answer before the clerk is told that it does not answer (the
// README gives the reasons): reaching it and signing in, a statement or the end of a save, a
// read outside a save (the lists and prints, which read most).
struct ServerTimeLimits
{
    int connectSeconds = 5;
    int saveMs = 15000;
    int readMs = 30000;
};
void setServerTimeLimits(const ServerTimeLimits &limits);
ServerTimeLimits serverTimeLimits();

// (Re)opens the connection. An open, working connection is kept: statements that handlers
// hold open stay valid. Throws Error naming the file or carrying the driver's message.
// A missing embedded database is created from the schema; an existing file is never replaced.
void connect();
// One clerk's action (a key press or click, a menu item, a window opening; the windows' layer
// begins each): a connect that failed, or a call given up for want of an answer, ends the
// action's use of the server. Its later statements fail at once with the same fault, without
// connecting again, so that the clerk waits one limit for one message; the next action
// connects afresh. Until the first action begins (a tool without windows) each statement tries
// on its own.
void beginAction();
bool isOpen();
void close(); // closes the connection (tests switch files with it)
QSqlDatabase connection();
bool isSqlite();   // the embedded database (else an ODBC data source)
bool isReadOnly(); // the embedded file could only be opened for reading
// Runs a script of statements separated by semicolons (tests set up a server database with it).
void runScript(const QString &script);

// One SQL statement. Values are bound to the "?" placeholders in order; nothing typed by a
// user is ever spliced into the text. Texts are bound without trailing blanks, so that they
// store and compare alike on every database. Rows are read forward: eof(), field(i), moveNext().
class Statement
{
public:
    explicit Statement(const QString &sql);
    Statement(const QString &sql, std::initializer_list<QVariant> values);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &bind(const QVariant &value);
    Statement &exec(); // runs the statement and stands on the first row; throws Error

    bool eof() const { return !m_onRow; }
    void moveNext();

    QVariant field(int i) const; // throws Error when there is no current row
    QString text(int i) const;   // null reads as ""
    double number(int i) const;  // null or non-numeric reads as 0
    qint64 integer(int i) const;
    bool isNull(int i) const;
    int rowsAffected() const;
    QStringList columnNames() const; // of the rows the statement returns

private:
    bool run(QSqlError &error); // runs once on the open connection
    // The embedded file runs through Qt's driver; a server runs through the ODBC C API on the
    // same connection, which reads whole rows.
    std::optional<QSqlQuery> m_query;
    std::unique_ptr<OdbcStatement> m_odbc;
    QString m_sql;
    QVariantList m_values;
    bool m_onRow = false;
    int m_generation = 0; // the connection m_query belongs to
};

// Runs a statement that returns no rows; gives the number of rows it changed.
int execute(const QString &sql, std::initializer_list<QVariant> values = {});
// The first field of every row, as text (null as ""), in the order the database returns them.
QStringList column(const QString &sql, std::initializer_list<QVariant> values = {});
// First field of the first row, or a null QVariant when there is no row.
QVariant scalar(const QString &sql, std::initializer_list<QVariant> values = {});

// Runs a whole save (its transaction and what it reads first) and runs it again, a few times,
// when the server gave it up because another workstation's save met it (ConflictError): nothing
// of it was stored then. Inside another transaction it runs once. Throws the last error.
void rerunOnConflict(const std::function<void()> &save);

// A transaction that rolls back unless commit() was called.
class Transaction
{
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();

private:
    bool m_done = false;
};

// Makes every other save that numbers the same thing wait until this transaction ends: called
// first inside the transaction of a save that gives a number from the rows already stored
// ("largest + 1", "count + 1", a shift of dense serials), before it reads them. `what` names the
// numbered table, `key` the part of it numbered on its own (a polling place), so that saves into
// different places do not wait for each other. On a server a transaction-level lock that the
// commit or rollback releases; the embedded file's transactions already hold its write lock.
// Throws Error when no transaction is open, and kBusyMessage when another save holds the lock
// longer than the busy wait.
void lockForNumbering(const QString &what, const QString &key = {});

// Every column of the rows of `table` where `condition` holds (fixed column names, a "?" for each
// of `values`), in the order `order`, nulls kept: a record as a window reads it, for the save
// that changes it to compare with.
QList<QVariantList> rowsWhere(const QString &table, const QString &condition,
                              const QVariantList &values, const QString &order);
// The same, for a save about to replace, change or delete them, inside its transaction: on a
// server they stay locked until the transaction ends, so that no other workstation changes them
// meanwhile; the embedded file's transaction holds the whole file. Throws Error outside a
// transaction.
QList<QVariantList> rowsToChange(const QString &table, const QString &condition,
                                 const QVariantList &values, const QString &order);
// A stored value as text, as Statement::text reads it: a null reads "", a figure its digits.
QString shownText(const QVariant &v);
// Are two stored values the same: null equals only null, numbers compare by value (also a number
// read as text), texts without their trailing blanks.
bool sameStored(const QVariant &a, const QVariant &b);
bool sameStoredRow(const QVariantList &a, const QVariantList &b);
// The same rows in any order (rows that share a number may come in either order).
bool sameStoredRows(const QList<QVariantList> &a, const QList<QVariantList> &b);
// Inside a save's transaction, before it writes: the rows of the condition (rowsToChange) must be
// exactly asRead, the rows its window read (none where it read none); else it throws
// ChangedSinceRead with `values` and the rows now, and the save stores nothing.
void checkAsRead(const QString &table, const QString &condition, const QVariantList &values,
                 const QList<QVariantList> &asRead, const QString &order);

// Inside a save's transaction: changes (assignments: fixed "column = ?" pairs, newValues bound in
// their order) or deletes exactly the rows of the condition that are stored as asRead (one row,
// every column, sameStoredRow), each addressed as the row it is, whatever its values; the other
// rows of the condition stay. Gives the rows written. None stored as read: nothing is written
// and ChangedSinceRead comes with `values` and the rows of the condition now.
int changeRowsAsRead(const QString &table, const QString &condition, const QVariantList &values,
                     const QString &order, const QVariantList &asRead, const QString &assignments,
                     const QVariantList &newValues);
int deleteRowsAsRead(const QString &table, const QString &condition, const QVariantList &values,
                     const QString &order, const QVariantList &asRead);

// Quotes a text (without trailing blanks) as an SQL literal ('' for each apostrophe); for view
// bodies only, which cannot take parameters.
QString quote(const QString &text);
// DROP VIEW IF EXISTS name; CREATE VIEW name AS select — in one transaction. On a server (and
// on a read-only file) the view is the connection's own, so that workstations printing at once
// each read what they chose.
void recreateView(const QString &name, const QString &selectSql);
bool viewExists(const QString &name); // as this connection sees it

// Every row the statement reads, as the texts of its first `columns` fields (null as ""), in the
// order the database returns them.
QList<QStringList> rows(const QString &sql, std::initializer_list<QVariant> values, int columns);
// The first row the statement reads, as the texts of its first `columns` fields; none when it
// reads no row.
std::optional<QStringList> firstRow(const QString &sql, std::initializer_list<QVariant> values,
                                    int columns);

} // namespace db
