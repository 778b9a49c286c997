/*
 * Builds and runs the SQL that the return tables share, steered by a ReturnTable with name, key
 * columns and column count. storeReturn is the writing path: it checks the rows read earlier,
 * deletes on a replace, inserts, and commits last. Reads and writes by key share keyCondition and
 * storedValue, so a row is looked up with the same form of text it was saved with. Table and
 * column names are joined into the SQL as they are; values are bound.
 */
#include "returns_1_3/returnrules.h"

#include "platform/db/db.h"
#include "shell/globals.h"

#include <cmath>

namespace returns_1_3 {

namespace {

// An empty box is stored as an empty text, never as NULL (a choice box with nothing picked
// gives a null text): rows saved without a choice still match their key and their printout.
QVariant storedValue(const QVariant &v)
{
    // In SQL a comparison with NULL is never true, so a key bound as NULL would find no row.
    if (v.typeId() == QMetaType::QString && v.toString().isNull())
        return QStringLiteral("");
    return v;
}

// For yr and dnm this gives "yr = ? AND dnm = ?". Key values must be bound in the order of
// keyColumns, and at least one column is needed, since the callers put WHERE in front.
QString keyCondition(const ReturnTable &table)
{
    QStringList parts;
    for (const QString &column : table.keyColumns)
        parts << column + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(" AND "));
}

} // namespace

QStringList returnYears()
{
    return shell::pollYears();
}

QStringList postNames()
{
    return db::column(QStringLiteral("SELECT snm FROM seat ORDER BY scd"));
}

// Grouping shows a name once, at the place of its lowest code: one held under codes 2 and 5 stands
// where 2 does.
QStringList distinctPostNames()
{
    return db::column(QStringLiteral("SELECT snm FROM seat GROUP BY snm ORDER BY min(scd)"));
}

int nextSerial(const QString &table)
{
    return int(db::scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong()) + 1;
}

int storeReturn(const ReturnTable &table, const QVariantList &keyValues, const QVariantList &values,
                bool replace, UpdateCheck *check)
{
    // sno is added here, so a table of 21 columns takes 20 values. The key count matters only for
    // a replace, as a plain entry deletes nothing.
    if (values.size() != table.columns - 1 ||
        (replace && keyValues.size() != table.keyColumns.size()))
        throw db::Error(QStringLiteral("Wrong number of values for ") + table.name);
    db::Transaction transaction;
    db::lockForNumbering(table.name);
    // Runs before the delete, so a changed row ends the save by an exception while the old rows
    // are still in place.
    if (check)
        for (const RowsAsRead &read : std::as_const(check->asRead))
            checkAsRead(table, read);
    const int sno = nextSerial(table.name);
    // Removes every row with the key, so several rows under one key give way to the single new
    // one.
    if (replace) {
        db::Statement del(QStringLiteral("DELETE FROM ") + table.name + QStringLiteral(" WHERE ") +
                          keyCondition(table));
        for (const QVariant &v : keyValues)
            del.bind(storedValue(v));
        del.exec();
    }
    QStringList marks;
    for (int i = 0; i < table.columns; ++i)
        marks << QStringLiteral("?");
    db::Statement insert(QStringLiteral("INSERT INTO ") + table.name + QStringLiteral(" VALUES (") +
                         marks.join(QLatin1Char(',')) + QLatin1Char(')'));
    insert.bind(sno);
    for (const QVariant &v : values)
        insert.bind(storedValue(v));
    insert.exec();
    // Read inside the transaction, after the insert, so the caller gets the rows as this save
    // leaves them.
    if (check && !check->asRead.isEmpty())
        check->stored = storedReturns(table, check->asRead.last().key);
    transaction.commit();
    return sno;
}

// Both sides must be in sno order and cut to table.columns, as storedReturns delivers them;
// otherwise equal rows would compare as different. The exception carries the rows as they are now.
void checkAsRead(const ReturnTable &table, const RowsAsRead &asRead)
{
    QVariantList bound;
    for (const QVariant &v : asRead.key)
        bound << storedValue(v);
    StoredRows now;
    for (const QVariantList &row :
         db::rowsToChange(table.name, keyCondition(table), bound, QStringLiteral("sno")))
        now << row.mid(0, table.columns);
    if (!db::sameStoredRows(now, asRead.rows))
        throw db::ChangedSinceRead(asRead.key, now);
}

// The row with the lowest sno, or an empty list when the key has none.
QVariantList storedReturn(const ReturnTable &table, const QVariantList &keyValues)
{
    return storedReturns(table, keyValues).value(0);
}

StoredRows storedReturns(const ReturnTable &table, const QVariantList &keyValues)
{
    db::Statement s(QStringLiteral("SELECT * FROM ") + table.name + QStringLiteral(" WHERE ") +
                    keyCondition(table) + QStringLiteral(" ORDER BY sno"));
    for (const QVariant &v : keyValues)
        s.bind(storedValue(v));
    StoredRows rows;
    for (s.exec(); !s.eof(); s.moveNext()) {
        QVariantList row;
        for (int c = 0; c < table.columns; ++c)
            row << s.field(c);
        rows << row;
    }
    return rows;
}

// An empty box counts as zero, and kMaxCount is passed as the limit.
QVariant countValue(const QString &text, const QString &box)
{
    return db::figureValue(db::typedFigure(
        text, box, {.emptyIsZero = true, .leadingNumberGrammar = true, .limit = kMaxCount}));
}

// Indexes start at 0 and box names at 1: index 0 is "Box 1".
QString figureBoxName(qsizetype index)
{
    return QStringLiteral("Box %1").arg(index + 1);
}

QString totalText(const QStringList &terms)
{
    double sum = 0;
    for (const QString &t : terms)
        sum += db::val(t);
    return db::numText(sum);
}

} // namespace returns_1_3

namespace returns_1_3 {

// Each name in where pairs with the value at the same position. Values are bound as given, without
// storedValue. With distinct false, a value comes once per row that holds it.
QStringList storedColumnValues(const QString &table, const QString &column,
                               const QStringList &where, const QVariantList &values, bool distinct)
{
    QString sql = QStringLiteral("SELECT ") + (distinct ? QStringLiteral("DISTINCT ") : QString()) +
                  column + QStringLiteral(" FROM ") + table;
    QStringList conditions;
    for (const QString &c : where)
        conditions << c + QStringLiteral(" = ?");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY ") + column;
    db::Statement s(sql);
    for (const QVariant &v : values)
        s.bind(v);
    QStringList out;
    for (s.exec(); !s.eof(); s.moveNext())
        out << s.text(0);
    return out;
}

} // namespace returns_1_3
