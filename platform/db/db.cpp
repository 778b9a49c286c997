#include "db.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QStandardPaths>
#include <QTextStream>

#include <charconv>
#include <cmath>

namespace db {

namespace {

const char *const kConnectionName = "kestavo";

QString s_dataFileOverride;
QString s_schemaAppliedTo; // the file whose schema this process has brought up to date
int s_transactionDepth = 0;
bool s_transactionFailed = false;

QString errorText(const QSqlError &e)
{
    QString text = e.databaseText().trimmed();
    if (text.isEmpty())
        text = e.text().trimmed();
    if (text.isEmpty())
        text = QStringLiteral("unknown database error");
    return text;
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

// Splits a script into statements at semicolons that stand outside quotes and comments.
QStringList splitScript(const QString &script)
{
    QStringList out;
    QString current;
    bool inQuote = false;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        if (!inQuote && c == u'-' && i + 1 < script.size() && script.at(i + 1) == u'-') {
            while (i < script.size() && script.at(i) != u'\n')
                ++i;
            current += u'\n';
            continue;
        }
        if (c == u'\'')
            inQuote = !inQuote;
        if (c == u';' && !inQuote) {
            if (!current.trimmed().isEmpty())
                out << current.trimmed();
            current.clear();
            continue;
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

void openEmbedded()
{
    const QString path = dataFile();
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw Error(QStringLiteral("The data file %1 is not a file.").arg(path));
    if (!info.exists() && !QDir().mkpath(info.absolutePath()))
        throw Error(QStringLiteral("The folder %1 cannot be created.").arg(info.absolutePath()));

    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
    database.setDatabaseName(path);
    if (!database.open())
        throw Error(QStringLiteral("The data file %1 cannot be opened: %2")
                        .arg(path, errorText(database.lastError())));

    // A file that is not a database fails here, before anything is written to it.
    QSqlQuery probe(database);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const QString why = errorText(probe.lastError());
        probe = QSqlQuery();
        database.close();
        throw Error(QStringLiteral("The data file %1 is not a Kestavo database and was left "
                                   "untouched: %2")
                        .arg(path, why));
    }
    probe.finish();
    QSqlQuery(database).exec(QStringLiteral("PRAGMA busy_timeout = 5000"));

    if (s_schemaAppliedTo == path)
        return;
    // Schema and reference rows are written so that running them again changes nothing
    // (IF NOT EXISTS, guarded inserts): a database made by an older build gains new tables.
    try {
        QSqlQuery(database).exec(QStringLiteral("BEGIN"));
        runScript(database, QStringLiteral(":/kestavo/db/schema.sql"));
        runScript(database, QStringLiteral(":/kestavo/db/reference.sql"));
        QSqlQuery(database).exec(QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
        database.close();
        throw;
    }
    s_schemaAppliedTo = path;
}

void openOdbc()
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), kConnectionName);
    database.setDatabaseName(QStringLiteral("DSN=%1").arg(QLatin1String(kDataSourceName)));
    if (!database.open(QString(), QString()))
        throw Error(QStringLiteral("The data source %1 cannot be reached: %2")
                        .arg(QLatin1String(kDataSourceName), errorText(database.lastError())));
}

bool alive(QSqlDatabase &database)
{
    if (!database.isOpen())
        return false;
    QSqlQuery q(database);
    return q.exec(QStringLiteral("SELECT 1"));
}

} // namespace

Error::Error(const QString &message) : std::runtime_error(message.toStdString()), m_message(message)
{
}

void setDataFile(const QString &path)
{
    if (path != s_dataFileOverride)
        close();
    s_dataFileOverride = path;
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
    if (QSqlDatabase::contains(kConnectionName)) {
        QSqlDatabase current = QSqlDatabase::database(kConnectionName, false);
        if (alive(current))
            return;
        close();
    }
    const bool useOdbc = s_dataFileOverride.isEmpty() && odbcSourceConfigured() &&
                         QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"));
    try {
        if (useOdbc)
            openOdbc();
        else
            openEmbedded();
    } catch (...) {
        close();
        throw;
    }
}

bool isOpen()
{
    return QSqlDatabase::contains(kConnectionName) &&
           QSqlDatabase::database(kConnectionName, false).isOpen();
}

void close()
{
    if (!QSqlDatabase::contains(kConnectionName))
        return;
    {
        QSqlDatabase database = QSqlDatabase::database(kConnectionName, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(kConnectionName);
    s_transactionDepth = 0;
    s_transactionFailed = false;
}

QSqlDatabase connection()
{
    if (!isOpen())
        throw Error(QStringLiteral("There is no open connection to the database."));
    return QSqlDatabase::database(kConnectionName, false);
}

bool isSqlite()
{
    return isOpen() && connection().driverName() == QLatin1String("QSQLITE");
}

// ---- Statement ----

Statement::Statement(const QString &sql) : m_query(connection()), m_sql(sql)
{
    m_query.setForwardOnly(true);
}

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
    m_onRow = false;
    if (!m_query.prepare(m_sql))
        throw Error(errorText(m_query.lastError()));
    for (const QVariant &v : std::as_const(m_values))
        m_query.addBindValue(v);
    if (!m_query.exec())
        throw Error(errorText(m_query.lastError()));
    m_onRow = m_query.isSelect() && m_query.next();
    return *this;
}

void Statement::moveNext()
{
    if (!m_onRow)
        throw Error(QStringLiteral("No current row."));
    m_onRow = m_query.next();
}

QVariant Statement::field(int i) const
{
    if (!m_onRow)
        throw Error(QStringLiteral("No current row."));
    return m_query.value(i);
}

QString Statement::text(int i) const
{
    const QVariant v = field(i);
    return v.isNull() ? QString() : v.toString();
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
    return m_query.numRowsAffected();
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

Transaction::Transaction()
{
    if (s_transactionDepth == 0) {
        s_transactionFailed = false;
        QSqlDatabase database = connection();
        if (!database.transaction())
            throw Error(errorText(database.lastError()));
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
    if (isOpen())
        connection().rollback();
}

void Transaction::commit()
{
    if (m_done)
        return;
    m_done = true;
    if (--s_transactionDepth > 0)
        return;
    QSqlDatabase database = connection();
    if (s_transactionFailed) {
        database.rollback();
        throw Error(QStringLiteral("The change was rolled back because part of it failed."));
    }
    if (!database.commit()) {
        const QString why = errorText(database.lastError());
        database.rollback();
        throw Error(why);
    }
}

// ---- Views ----

QString quote(const QString &text)
{
    QString out = text;
    out.replace(u'\'', QStringLiteral("''"));
    return u'\'' + out + u'\'';
}

void recreateView(const QString &name, const QString &selectSql)
{
    Transaction t;
    execute(QStringLiteral("DROP VIEW IF EXISTS %1").arg(name));
    execute(QStringLiteral("CREATE VIEW %1 AS %2").arg(name, selectSql));
    t.commit();
}

bool viewExists(const QString &name)
{
    if (isSqlite())
        return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'view' "
                                     "AND name = ? COLLATE NOCASE"),
                      {name})
                   .toInt() > 0;
    return connection().tables(QSql::Views).contains(name, Qt::CaseInsensitive);
}

// ---- Numbers ----

double val(const QString &input)
{
    QString s;
    s.reserve(input.size());
    for (QChar c : input)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            s += c;

    if (s.size() >= 2 && s.at(0) == u'&') {
        const QChar kind = s.at(1).toUpper();
        const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (base == 0)
            return 0;
        double v = 0;
        for (qsizetype i = 2; i < s.size(); ++i) {
            const int d = s.at(i).isDigit() ? s.at(i).digitValue()
                          : (base == 16 && s.at(i).toUpper() >= u'A' && s.at(i).toUpper() <= u'F')
                              ? s.at(i).toUpper().unicode() - 'A' + 10
                              : -1;
            if (d < 0 || d >= base)
                break;
            v = v * base + d;
        }
        return v;
    }

    // Collect sign, digits, one point and an exponent into a plain ASCII number text.
    std::string num;
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        num += char(s.at(i++).unicode());
    bool digits = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c >= u'0' && c <= u'9') {
            num += char(c.unicode());
            digits = true;
        } else if (c == u'.' && !point) {
            num += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0;
    if (i < s.size() && (s.at(i).toUpper() == u'E' || s.at(i).toUpper() == u'D')) {
        std::string exp = "e";
        qsizetype j = i + 1;
        if (j < s.size() && (s.at(j) == u'+' || s.at(j) == u'-'))
            exp += char(s.at(j++).unicode());
        bool expDigits = false;
        for (; j < s.size() && s.at(j) >= u'0' && s.at(j) <= u'9'; ++j) {
            exp += char(s.at(j).unicode());
            expDigits = true;
        }
        if (expDigits)
            num += exp;
    }
    double v = 0;
    const char *begin = num.data();
    if (*begin == '+')
        ++begin;
    const auto r = std::from_chars(begin, num.data() + num.size(), v);
    if (r.ec == std::errc::result_out_of_range)
        return num.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    return v;
}

QString numText(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    if (!std::isfinite(value))
        return QStringLiteral("0");
    char buf[400];
    const double a = std::fabs(value);
    const auto fmt =
        (a >= 1e-6 && a < 1e16) ? std::chars_format::fixed : std::chars_format::general;
    const auto r = std::to_chars(buf, buf + sizeof buf, value, fmt);
    return QString::fromLatin1(buf, r.ptr - buf);
}

} // namespace db
