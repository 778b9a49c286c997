#include "platform/db/odbcstatement.h"

#include "platform/db/dberror.h"
#include "platform/db/numbers.h"
#include "platform/db/serverlink.h"

#include <QSqlDriver>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "texts travel as UTF-16");

namespace db {

namespace {

// A block of rows is fetched at once: as many as fit this many bytes of column buffers, within
// the bounds below.
// Small enough to come from the heap's free memory, not from a mapping of its own that is
// faulted in afresh for every statement.
constexpr qsizetype kBlockBytes = 48 * 1024;
constexpr SQLULEN kMinBlockRows = 8;
constexpr SQLULEN kMaxBlockRows = 512;
// A text column of unknown or larger size gets a buffer of this many characters; a longer cell
// is read again on its own.
constexpr SQLULEN kMaxBoundChars = 1024;

bool ok(SQLRETURN r)
{
    return r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO;
}

// The characters a text column's buffer holds: its declared length, within kMaxBoundChars.
SQLULEN boundChars(SQLLEN declared)
{
    return (declared <= 0 || SQLULEN(declared) > kMaxBoundChars) ? kMaxBoundChars
                                                                 : SQLULEN(declared);
}

// Character columns travel as the server sends them (UTF-8, the driver's client encoding) and
// are decoded here at once, which is cheaper than the driver's conversion of every cell; other
// columns of no number type (dates, times) are read as the driver's text. A whole NUMERIC reads
// as an integer, as the embedded file keeps it.
enum class Kind { Integer, BigInteger, Double, Numeric, Bit, Utf8, Text };

struct Column
{
    QString name;
    Kind kind = Kind::Text;
    SQLLEN elementBytes = 0;        // bytes of one row's buffer
    std::unique_ptr<char[]> buffer; // not cleared: the driver writes each cell it fetches
    std::unique_ptr<SQLLEN[]> indicators;
};

// The driver's messages for the last call on a handle, with the SQLSTATE of the first as the
// native code.
QSqlError diagnostics(SQLSMALLINT type, SQLHANDLE handle, const QString &what)
{
    QStringList messages;
    QString state;
    for (SQLSMALLINT i = 1; i <= 10; ++i) {
        SQLWCHAR sqlState[SQL_SQLSTATE_SIZE + 1] = {};
        SQLINTEGER native = 0;
        SQLWCHAR text[SQL_MAX_MESSAGE_LENGTH] = {};
        SQLSMALLINT length = 0;
        if (!ok(SQLGetDiagRecW(type, handle, i, sqlState, &native, text,
                               SQLSMALLINT(std::size(text)), &length)))
            break;
        if (state.isEmpty())
            state = QString::fromUtf16(reinterpret_cast<const char16_t *>(sqlState));
        messages << QString::fromUtf16(reinterpret_cast<const char16_t *>(text),
                                       std::min<qsizetype>(length, std::size(text) - 1));
    }
    return QSqlError(QStringLiteral("ODBC: ") + what, messages.join(u'\n'),
                     QSqlError::StatementError, state);
}

// A call the server did not answer in time ("HYT00", ODBC's state for a timeout), and a call
// made while the connection still waits for an earlier one.
QSqlError noAnswer(int limitMs)
{
    return QSqlError(QStringLiteral("ODBC: no answer"),
                     QStringLiteral("the server did not answer within %1 ms").arg(limitMs),
                     QSqlError::StatementError, QStringLiteral("HYT00"));
}

QSqlError stillWaiting()
{
    return QSqlError(QStringLiteral("ODBC: busy"),
                     QStringLiteral("the program still waits for the server's answer to an "
                                    "earlier request; try again in a moment"),
                     QSqlError::StatementError, QStringLiteral("HY010"));
}

// A bound parameter's data, kept alive until the statement has run.
struct Parameter
{
    QString text;
    qint64 integer = 0;
    double number = 0;
    unsigned char bit = 0;
    SQLLEN indicator = 0;
};

} // namespace

struct OdbcStatement::Private
{
    std::shared_ptr<ServerLink> link;
    SQLHDBC dbc = SQL_NULL_HDBC;
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    std::vector<Parameter> parameters;
    std::vector<Column> columns;
    SQLULEN blockRows = 1;
    SQLULEN fetched = 0; // rows in the current block
    SQLULEN current = 0; // the current row within the block
    bool onRow = false;
    bool atEnd = true;
    SQLLEN rowCount = -1;
    QSqlError error;          // of the last call (set on the link's thread while a call runs)
    bool ran = false;         // what the last call returned
    QSqlError clockError;     // the server did not answer (set on the caller's thread alone)
    bool cellRefused = false; // a long text could not be read: another call ran

    void release()
    {
        if (stmt != SQL_NULL_HSTMT)
            SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        stmt = SQL_NULL_HSTMT;
        columns.clear();
        parameters.clear();
        fetched = current = 0;
        onRow = false;
        atEnd = true;
        rowCount = -1;
    }

    // The driver's messages for the last call on the statement (or the connection), with the
    // SQLSTATE of the first as the native code.
    void fail(const QString &what)
    {
        const SQLSMALLINT type = stmt != SQL_NULL_HSTMT ? SQL_HANDLE_STMT : SQL_HANDLE_DBC;
        const SQLHANDLE handle = stmt != SQL_NULL_HSTMT ? stmt : dbc;
        error = diagnostics(type, handle, what);
    }

    bool bindParameters(const QVariantList &values);
    bool describeAndBind(SQLSMALLINT count);
    bool fetchBlock();
    QVariant longText(int column);
};

bool OdbcStatement::Private::bindParameters(const QVariantList &values)
{
    parameters.resize(values.size()); // not resized again: the driver keeps the addresses
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        Parameter &p = parameters[size_t(i)];
        bool null = v.isNull();
        SQLSMALLINT cType = SQL_C_WCHAR;
        SQLSMALLINT sqlType = SQL_WVARCHAR;
        SQLULEN size = 1;
        SQLSMALLINT decimals = 0;
        SQLPOINTER data = nullptr;
        SQLLEN bufferBytes = 0;
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
            p.integer = v.toLongLong();
            cType = SQL_C_SBIGINT;
            // A value that fits is sent as an integer, so that it compares with an integer
            // column through its index.
            sqlType = (p.integer >= INT32_MIN && p.integer <= INT32_MAX) ? SQL_INTEGER : SQL_BIGINT;
            data = &p.integer;
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            p.number = v.toDouble();
            if (!std::isfinite(p.number)) {
                cType = SQL_C_DOUBLE;
                sqlType = SQL_DOUBLE;
                data = &p.number;
                break;
            }
            // A figure goes as its shortest exact decimal text, typed NUMERIC, so that a
            // NUMERIC column stores it as typed (33.3); sent as a double it would be stored with
            // all its 17 digits (33.299999999999997).
            p.text = numText(p.number);
            sqlType = SQL_NUMERIC;
            size = SQLULEN(p.text.size());
            if (const qsizetype point = p.text.indexOf(u'.'); point >= 0)
                decimals = SQLSMALLINT(p.text.size() - point - 1);
            data = const_cast<ushort *>(p.text.utf16());
            bufferBytes = SQLLEN(p.text.size() * 2);
            break;
        case QMetaType::Bool:
            p.bit = v.toBool() ? 1 : 0;
            cType = SQL_C_BIT;
            sqlType = SQL_BIT;
            data = &p.bit;
            break;
        default:
            p.text = v.toString();
            // A null text is NULL, as on the embedded file (Qt's own drivers bind it so).
            null = null || (v.typeId() == QMetaType::QString && p.text.isNull());
            size = SQLULEN(std::max<qsizetype>(p.text.size(), 1));
            if (size > 4000)
                sqlType = SQL_WLONGVARCHAR;
            data = const_cast<ushort *>(p.text.utf16());
            bufferBytes = SQLLEN(p.text.size() * 2);
            break;
        }
        p.indicator = null ? SQL_NULL_DATA : (cType == SQL_C_WCHAR ? bufferBytes : 0);
        if (!ok(SQLBindParameter(stmt, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, cType, sqlType, size,
                                 decimals, data, bufferBytes, &p.indicator))) {
            fail(QStringLiteral("cannot bind a value"));
            return false;
        }
    }
    return true;
}

bool OdbcStatement::Private::describeAndBind(SQLSMALLINT count)
{
    columns.resize(size_t(count));
    qsizetype rowBytes = 0;
    for (SQLSMALLINT c = 0; c < count; ++c) {
        Column &col = columns[size_t(c)];
        SQLWCHAR name[256] = {};
        SQLSMALLINT nameBytes = 0;
        SQLLEN type = 0, size = 0, octets = 0;
        // The name, the type and the length are asked for one by one: asking for the concise
        // type or the nullability (as SQLDescribeCol does) makes the driver query the catalog
        // about the result's table, once per table and connection, which for a view re-created
        // before every print is every time.
        const SQLUSMALLINT number = SQLUSMALLINT(c + 1);
        if (!ok(SQLColAttributeW(stmt, number, SQL_DESC_NAME, name, SQLSMALLINT(sizeof name),
                                 &nameBytes, nullptr)) ||
            !ok(SQLColAttributeW(stmt, number, SQL_DESC_TYPE, nullptr, 0, nullptr, &type)) ||
            !ok(SQLColAttributeW(stmt, number, SQL_DESC_LENGTH, nullptr, 0, nullptr, &size)) ||
            !ok(SQLColAttributeW(stmt, number, SQL_DESC_OCTET_LENGTH, nullptr, 0, nullptr,
                                 &octets))) {
            fail(QStringLiteral("cannot describe the result"));
            return false;
        }
        col.name = QString::fromUtf16(
            reinterpret_cast<const char16_t *>(name),
            std::min<qsizetype>(nameBytes / qsizetype(sizeof(SQLWCHAR)), std::size(name) - 1));
        switch (type) {
        case SQL_INTEGER:
        case SQL_SMALLINT:
        case SQL_TINYINT:
            col.kind = Kind::Integer;
            col.elementBytes = sizeof(SQLINTEGER);
            break;
        case SQL_BIGINT:
            col.kind = Kind::BigInteger;
            col.elementBytes = sizeof(SQLBIGINT);
            break;
        case SQL_NUMERIC:
        case SQL_DECIMAL:
            col.kind = Kind::Numeric;
            col.elementBytes = sizeof(SQLDOUBLE);
            break;
        case SQL_FLOAT:
        case SQL_REAL:
        case SQL_DOUBLE:
            col.kind = Kind::Double;
            col.elementBytes = sizeof(SQLDOUBLE);
            break;
        case SQL_BIT:
            col.kind = Kind::Bit;
            col.elementBytes = sizeof(SQLINTEGER);
            break;
        case SQL_CHAR:
        case SQL_VARCHAR:
        case SQL_LONGVARCHAR:
        case SQL_WCHAR:
        case SQL_WVARCHAR:
        case SQL_WLONGVARCHAR:
            // The driver shows some other types as text too (truth values, names, void), with
            // no length in bytes: those it must convert itself.
            if (octets > 0) {
                col.kind = Kind::Utf8;
                // Three bytes of UTF-8 hold any character of one UTF-16 unit, four a pair.
                col.elementBytes = SQLLEN(boundChars(size) * 3 + 1);
                break;
            }
            [[fallthrough]];
        default:
            col.kind = Kind::Text;
            col.elementBytes = SQLLEN((boundChars(size) + 1) * sizeof(SQLWCHAR));
            break;
        }
        rowBytes += col.elementBytes + qsizetype(sizeof(SQLLEN));
    }
    blockRows = std::clamp<SQLULEN>(SQLULEN(kBlockBytes / std::max<qsizetype>(rowBytes, 1)),
                                    kMinBlockRows, kMaxBlockRows);
    if (!ok(SQLSetStmtAttr(stmt, SQL_ATTR_ROW_BIND_TYPE, SQLPOINTER(SQL_BIND_BY_COLUMN), 0)) ||
        !ok(SQLSetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, SQLPOINTER(blockRows), 0)) ||
        !ok(SQLSetStmtAttr(stmt, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0))) {
        fail(QStringLiteral("cannot set the block size"));
        return false;
    }
    for (SQLSMALLINT c = 0; c < count; ++c) {
        Column &col = columns[size_t(c)];
        col.buffer.reset(new char[size_t(col.elementBytes) * blockRows]);
        col.indicators.reset(new SQLLEN[blockRows]);
        SQLSMALLINT cType = SQL_C_WCHAR;
        switch (col.kind) {
        case Kind::Integer:
        case Kind::Bit:
            cType = SQL_C_SLONG;
            break;
        case Kind::BigInteger:
            cType = SQL_C_SBIGINT;
            break;
        case Kind::Double:
        case Kind::Numeric:
            cType = SQL_C_DOUBLE;
            break;
        case Kind::Utf8:
            cType = SQL_C_BINARY;
            break;
        case Kind::Text:
            break;
        }
        if (!ok(SQLBindCol(stmt, SQLUSMALLINT(c + 1), cType, col.buffer.get(), col.elementBytes,
                           col.indicators.get()))) {
            fail(QStringLiteral("cannot bind the result"));
            return false;
        }
    }
    return true;
}

bool OdbcStatement::Private::fetchBlock()
{
    fetched = 0;
    current = 0;
    const SQLRETURN r = SQLFetch(stmt);
    if (r == SQL_NO_DATA)
        return false;
    if (!ok(r)) {
        fail(QStringLiteral("cannot read the result"));
        return false;
    }
    return fetched > 0;
}

// A text longer than its buffer: the row is made the cursor's position and the cell read
// whole.
QVariant OdbcStatement::Private::longText(int column)
{
    // Read once the connection's running call has returned.
    cellRefused = link->busy();
    if (cellRefused)
        return QVariant();
    if (!ok(SQLSetPos(stmt, SQLSETPOSIROW(current + 1), SQL_POSITION, SQL_LOCK_NO_CHANGE)))
        return QVariant();
    QString out;
    std::vector<SQLWCHAR> chunk(16 * 1024);
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN r = SQLGetData(stmt, SQLUSMALLINT(column + 1), SQL_C_WCHAR, chunk.data(),
                                       SQLLEN(chunk.size() * sizeof(SQLWCHAR)), &indicator);
        if (r == SQL_NO_DATA)
            break;
        if (!ok(r) || indicator == SQL_NULL_DATA)
            return ok(r) ? QVariant(QMetaType::fromType<QString>()) : QVariant();
        const qsizetype room = qsizetype(chunk.size()) - 1;
        const qsizetype got =
            (indicator == SQL_NO_TOTAL || indicator / 2 > room) ? room : qsizetype(indicator / 2);
        out += QStringView(reinterpret_cast<const char16_t *>(chunk.data()), got);
        if (r == SQL_SUCCESS)
            break;
    }
    return out;
}

void *odbcConnectionHandle(const QSqlDatabase &database)
{
    const QVariant handle = database.driver()->handle();
    if (!handle.isValid() || (handle.metaType() != QMetaType::fromType<void *>() &&
                              qstrcmp(handle.typeName(), "SQLHANDLE") != 0))
        throw Error(QStringLiteral("The connection to the data source has no ODBC handle."));
    return *static_cast<void *const *>(handle.constData());
}

OdbcStatement::OdbcStatement(std::shared_ptr<ServerLink> link) : d(std::make_shared<Private>())
{
    d->dbc = SQLHDBC(link->handle());
    d->link = std::move(link);
}

OdbcStatement::~OdbcStatement()
{
    // A connection given up may still run a call, which holds its lock: its statements go when
    // it is closed, as those of a closed connection went. One whose call is waited for frees the
    // statement once that call has returned.
    if (d->link->usable())
        d->link->afterCall([data = d] { data->release(); });
}

bool OdbcStatement::exec(const QString &sql, const QVariantList &values, int limitMs)
{
    d->clockError = QSqlError();
    d->cellRefused = false;
    // The call shares the data: if the server does not answer in time, this statement may be
    // gone before the call returns.
    const std::shared_ptr<Private> data = d;
    switch (d->link->run([data, sql, values] { data->ran = execOn(data.get(), sql, values); },
                         limitMs)) {
    case ServerLink::Outcome::Answered:
        return d->ran;
    case ServerLink::Outcome::NoAnswer:
        d->clockError = noAnswer(limitMs);
        return false;
    case ServerLink::Outcome::Busy:
        d->clockError = stillWaiting();
        return false;
    }
    return false;
}

bool OdbcStatement::execOn(Private *d, const QString &sql, const QVariantList &values)
{
    d->release();
    d->error = QSqlError();
    if (!ok(SQLAllocHandle(SQL_HANDLE_STMT, d->dbc, &d->stmt))) {
        d->stmt = SQL_NULL_HSTMT;
        d->fail(QStringLiteral("cannot make a statement"));
        return false;
    }
    if (!d->bindParameters(values))
        return false;
    const SQLRETURN r =
        SQLExecDirectW(d->stmt, const_cast<SQLWCHAR *>(sql.utf16()), SQLINTEGER(sql.size()));
    if (!ok(r) && r != SQL_NO_DATA) {
        d->fail(QStringLiteral("cannot run the statement"));
        return false;
    }
    SQLLEN count = -1;
    if (ok(SQLRowCount(d->stmt, &count)))
        d->rowCount = count;
    SQLSMALLINT columns = 0;
    if (!ok(SQLNumResultCols(d->stmt, &columns))) {
        d->fail(QStringLiteral("cannot read the result"));
        return false;
    }
    if (columns > 0 && !d->describeAndBind(columns))
        return false;
    d->atEnd = columns == 0;
    return true;
}

bool OdbcStatement::next()
{
    if (!d->link->usable()) {
        // Another statement's call was given up and may still run on the connection.
        if (!d->clockError.isValid())
            d->clockError = noAnswer(0);
        return false;
    }
    d->cellRefused = false;
    if (d->atEnd) {
        d->onRow = false;
        return false;
    }
    if (d->fetched > 0 && d->current + 1 < d->fetched) {
        ++d->current;
        d->onRow = true;
        return true;
    }
    if (d->link->busy()) {
        // The next block is not fetched while another call runs on the connection; the
        // statement stays on its row.
        d->clockError = stillWaiting();
        return false;
    }
    d->clockError = QSqlError();
    d->onRow = false;
    if (!d->fetchBlock()) {
        d->atEnd = true;
        return false;
    }
    d->onRow = true;
    return true;
}

QVariant OdbcStatement::value(int column) const
{
    if (!d->onRow || column < 0 || size_t(column) >= d->columns.size())
        return QVariant();
    const Column &col = d->columns[size_t(column)];
    const SQLLEN indicator = col.indicators[d->current];
    const char *cell = col.buffer.get() + size_t(col.elementBytes) * d->current;
    switch (col.kind) {
    case Kind::Integer:
    case Kind::Bit: {
        SQLINTEGER v = 0;
        std::memcpy(&v, cell, sizeof v);
        if (indicator == SQL_NULL_DATA)
            return col.kind == Kind::Bit ? QVariant(QMetaType::fromType<bool>())
                                         : QVariant(QMetaType::fromType<int>());
        return col.kind == Kind::Bit ? QVariant(v != 0) : QVariant(int(v));
    }
    case Kind::BigInteger: {
        if (indicator == SQL_NULL_DATA)
            return QVariant(QMetaType::fromType<qlonglong>());
        SQLBIGINT v = 0;
        std::memcpy(&v, cell, sizeof v);
        return QVariant(qlonglong(v));
    }
    case Kind::Double:
    case Kind::Numeric: {
        if (indicator == SQL_NULL_DATA)
            return QVariant(QMetaType::fromType<double>());
        SQLDOUBLE v = 0;
        std::memcpy(&v, cell, sizeof v);
        if (col.kind == Kind::Numeric && v == std::trunc(v) && std::fabs(v) < 9.0e15)
            return QVariant(qlonglong(v));
        return QVariant(double(v));
    }
    case Kind::Utf8:
        if (indicator == SQL_NULL_DATA)
            return QVariant(QMetaType::fromType<QString>());
        return text(column);
    case Kind::Text:
        break;
    }
    if (indicator == SQL_NULL_DATA)
        return QVariant(QMetaType::fromType<QString>());
    const qsizetype room = qsizetype(col.elementBytes / 2) - 1;
    if (indicator == SQL_NO_TOTAL || indicator / 2 > room)
        return d->longText(column);
    return QString(reinterpret_cast<const QChar *>(cell), qsizetype(indicator / 2));
}

QString OdbcStatement::text(int column) const
{
    // Texts are read most: a text sent as UTF-8 is decoded without a QVariant between.
    if (d->onRow && column >= 0 && size_t(column) < d->columns.size()) {
        const Column &col = d->columns[size_t(column)];
        const SQLLEN indicator = col.indicators[d->current];
        if (col.kind == Kind::Utf8) {
            if (indicator == SQL_NULL_DATA)
                return QString();
            if (indicator == SQL_NO_TOTAL || indicator > col.elementBytes)
                return d->longText(column).toString();
            return QString::fromUtf8(col.buffer.get() + size_t(col.elementBytes) * d->current,
                                     qsizetype(indicator));
        }
    }
    const QVariant v = value(column);
    if (v.isNull())
        return QString();
    return v.typeId() == QMetaType::Double ? numText(v.toDouble()) : v.toString();
}

bool OdbcStatement::cellRefused() const
{
    return d->cellRefused;
}

int OdbcStatement::columnCount() const
{
    return int(d->columns.size());
}

QStringList OdbcStatement::columnNames() const
{
    QStringList names;
    for (const Column &c : d->columns)
        names << c.name;
    return names;
}

int OdbcStatement::rowsAffected() const
{
    return int(d->rowCount);
}

QSqlError OdbcStatement::error() const
{
    return d->clockError.isValid() ? d->clockError : d->error;
}

namespace {

// Runs a call of the connection itself on the link's thread: true when it ran and succeeded,
// else error says why.
bool runOnConnection(ServerLink &link, int limitMs, QSqlError &error,
                     const std::function<QSqlError(SQLHDBC)> &call)
{
    const auto result = std::make_shared<QSqlError>();
    const SQLHDBC dbc = SQLHDBC(link.handle());
    switch (link.run([result, dbc, call] { *result = call(dbc); }, limitMs)) {
    case ServerLink::Outcome::Answered:
        break;
    case ServerLink::Outcome::NoAnswer:
        error = noAnswer(limitMs);
        return false;
    case ServerLink::Outcome::Busy:
        error = stillWaiting();
        return false;
    }
    error = *result;
    return !error.isValid();
}

} // namespace

bool beginOdbcTransaction(ServerLink &link, int limitMs, QSqlError &error)
{
    return runOnConnection(link, limitMs, error, [](SQLHDBC dbc) {
        if (ok(SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, SQLPOINTER(SQL_AUTOCOMMIT_OFF), 0)))
            return QSqlError();
        return diagnostics(SQL_HANDLE_DBC, dbc, QStringLiteral("cannot begin a transaction"));
    });
}

bool endOdbcTransaction(ServerLink &link, bool commit, int limitMs, QSqlError &error)
{
    return runOnConnection(link, limitMs, error, [commit](SQLHDBC dbc) {
        if (!ok(SQLEndTran(SQL_HANDLE_DBC, dbc, commit ? SQL_COMMIT : SQL_ROLLBACK)))
            return diagnostics(SQL_HANDLE_DBC, dbc,
                               commit ? QStringLiteral("cannot commit")
                                      : QStringLiteral("cannot roll back"));
        // As Qt's driver does after a transaction: back to committing each statement (the
        // driver sends nothing for it once the transaction has ended).
        if (!ok(SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, SQLPOINTER(SQL_AUTOCOMMIT_ON), 0)))
            return diagnostics(SQL_HANDLE_DBC, dbc, QStringLiteral("cannot end the transaction"));
        return QSqlError();
    });
}

} // namespace db
