/*
 * Finds how many characters fit in the column behind each "?" of an insert or update. The schema
 * script is read once into column names and widths; parseWidths then takes a statement apart,
 * pairs its values with their columns and looks each width up. The result keeps one entry per
 * written mark, in order, because callers match it to bound values by position. Zero means that no
 * limit is known, which is also the answer for everything when the schema cannot be read. Results
 * are cached by statement text.
 */
#include "platform/db/columnwidths.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>

namespace db {

namespace {

struct Schema
{
    QHash<QString, QStringList> columns; // lower-case table -> column names in stored order
    QHash<QString, int> widths;          // "table.column", lower case -> width
};

const Schema &schema()
{
    // Built on the first call and not changed afterwards, so readers need no lock. If the resource
    // does not open, the empty schema stays for the whole run.
    static const Schema s = [] {
        Schema out;
        QFile file(QStringLiteral(":/kestavo/db/schema.sql"));
        if (!file.open(QIODevice::ReadOnly))
            return out;
        // Depends on the script's layout: the statement starts its line and the line ends with the
        // opening parenthesis. A table written otherwise is passed over.
        static const QRegularExpression table(
            QStringLiteral("^CREATE TABLE IF NOT EXISTS (\\w+) \\($"));
        // The leading blanks are required. A line "  cd VARCHAR(30) NOT NULL" gives cd, VARCHAR
        // and 30.
        static const QRegularExpression column(
            QStringLiteral("^\\s+(\\w+) (\\w+)(?:\\((\\d+)\\))?"));
        QString current;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (const QString &line : lines) {
            if (const auto m = table.match(line); m.hasMatch()) {
                current = m.captured(1).toLower();
                continue;
            }
            if (current.isEmpty())
                continue;
            // Ends the table, so that indented lines further on, outside a table, are not taken
            // for its columns.
            if (line.startsWith(u')')) {
                current.clear();
                continue;
            }
            const auto m = column.match(line);
            if (!m.hasMatch())
                continue;
            const QString name = m.captured(1).toLower();
            // Kept in script order, which an insert without column names relies on.
            out.columns[current] << name;
            if (m.captured(2).compare(QLatin1String("VARCHAR"), Qt::CaseInsensitive) == 0)
                out.widths.insert(current + u'.' + name, m.captured(3).toInt());
        }
        return out;
    }();
    return s;
}

// The parts of a list separated by commas outside parentheses and quotes.
QStringList splitTopLevel(const QString &list)
{
    QStringList parts;
    QString current;
    int depth = 0;
    bool quoted = false;
    for (const QChar c : list) {
        // A doubled apostrophe inside a literal switches twice and so leaves the state as it was:
        // 'O''Neil, A' stays one part.
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u'(')
            ++depth;
        if (!quoted && c == u')')
            --depth;
        // "?, coalesce(?, 0), 'a,b'" gives three parts: the commas within the call and the literal
        // do not split.
        if (!quoted && depth == 0 && c == u',') {
            parts << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    // Added even when empty, so an empty list gives one empty part, not none.
    parts << current.trimmed();
    return parts;
}

qsizetype marksIn(const QString &text)
{
    qsizetype n = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && c == u'?')
            ++n;
    }
    return n;
}

// The width each mark of the assignments or values writes: `targets` are the columns the
// `items` go to, in order.
void addWidths(QList<int> &out, const QString &table, const QStringList &targets,
               const QStringList &items)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Only a value that is the mark alone is measured. An expression such as "coalesce(?, ?)"
        // adds a 0 for each of its marks, which keeps later entries in step with their values.
        if (items[i] == u'?' && i < targets.size())
            out << columnWidth(table, targets[i]);
        else
            out.append(QList<int>(marksIn(items[i]), 0));
    }
}

QList<int> parseWidths(const QString &sql)
{
    QList<int> out;
    static const QRegularExpression insert(
        QStringLiteral("^\\s*INSERT\\s+INTO\\s+(\\w+)\\s*(?:\\(([^)]*)\\))?\\s*VALUES\\s*(.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // The SET part is matched lazily so that it stops at WHERE; a greedy match would take in the
    // condition and count its marks as written.
    static const QRegularExpression update(
        QStringLiteral("^\\s*UPDATE\\s+(\\w+)\\s+SET\\s+(.*?)(\\s+WHERE\\s+.*)?$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    if (const auto m = insert.match(sql); m.hasMatch()) {
        const QString table = m.captured(1);
        // Without a column list the values go to the table's columns in stored order; a list in
        // the statement replaces them below.
        QStringList targets = columnsOf(table);
        if (!m.captured(2).trimmed().isEmpty()) {
            targets.clear();
            for (const QString &c : splitTopLevel(m.captured(2)))
                targets << c.trimmed();
        }
        // Each row of values between parentheses.
        for (const QString &row : splitTopLevel(m.captured(3))) {
            // A form this parse does not follow: the whole statement gets no widths, rather than
            // some measured against the wrong column.
            if (!row.startsWith(u'(') || !row.endsWith(u')'))
                return {};
            addWidths(out, table, targets, splitTopLevel(row.mid(1, row.size() - 2)));
        }
        return out;
    }
    if (const auto m = update.match(sql); m.hasMatch()) {
        QStringList targets;
        QStringList items;
        // Split at the first "=" only, so a value that holds another one stays whole. "SET a = ?,
        // b = b + ? WHERE c = ?" gives the width of a, then 0, and no entry for the third mark.
        for (const QString &assignment : splitTopLevel(m.captured(2))) {
            targets << assignment.section(u'=', 0, 0).trimmed();
            items << assignment.section(u'=', 1).trimmed();
        }
        addWidths(out, m.captured(1), targets, items);
        return out; // the marks of the condition write nothing
    }
    return out;
}

} // namespace

int columnWidth(const QString &table, const QString &column)
{
    return schema().widths.value(table.toLower() + u'.' + column.toLower(), 0);
}

QStringList columnsOf(const QString &table)
{
    return schema().columns.value(table.toLower());
}

QList<int> writtenWidths(const QString &sql)
{
    // Only inserts and updates write columns; other texts (view bodies with their literals) are
    // not kept.
    const QString head = sql.trimmed().left(6);
    if (head.compare(QLatin1String("INSERT"), Qt::CaseInsensitive) != 0 &&
        head.compare(QLatin1String("UPDATE"), Qt::CaseInsensitive) != 0)
        return {};
    static QMutex mutex;
    static QHash<QString, QList<int>> cache;
    // Guards the cache for calls from several threads. It is held through the parse and until the
    // result is copied out, since another insert may move the entries.
    const QMutexLocker lock(&mutex);
    const auto it = cache.constFind(sql);
    if (it != cache.cend())
        return *it;
    return *cache.insert(sql, parseWidths(sql));
}

QString tooLongText(int length, int width)
{
    return QStringLiteral("A text of %1 characters is longer than the %2 its column holds: the "
                          "change was not saved.")
        .arg(length)
        .arg(width);
}

} // namespace db
