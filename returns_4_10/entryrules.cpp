/*
 * Turns what the entry windows hold into values fit to store, and replaces a single row in tables
 * whose key does not single one out. Figures are parsed and totalled first, and a total that
 * cannot be held is refused by an exception before a row is built. The replacement does its
 * locking, comparing, numbering, deleting and inserting inside one transaction, in that order. The
 * remaining functions supply the lists and the body-kind flag that the windows choose by.
 */
#include "returns_4_10/entryrules.h"

#include "platform/db/db.h"
#include "returns_4_10/typedfigures.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace returns_4_10 {

namespace {
// These texts are both the items listed and what cityFlagFor compares with, character for
// character, so list and comparison must share them.
const QString kThreeTier = QStringLiteral("f«kLrjh; iapk;r");
const QString kUrban = QStringLiteral("ukxj fudk;");

// A computed total as it is stored (whole numbers as integers); a total too large to be held
// exactly is refused.
QVariant storedNumber(double value)
{
    // Written as a negated "less than" so that a NaN, which fails every comparison, is refused as
    // well.
    if (!(std::fabs(value) < db::kFigureLimit))
        throw db::Error(
            QStringLiteral("A total of %1 is too large to be stored.").arg(db::numText(value)));
    return db::figureValue(value);
}
} // namespace

QStringList bodyKinds()
{
    return {kThreeTier, kUrban};
}

// A text that is neither kind returns the caller's own value, so passing an empty current makes
// "no kind shown" come back as an empty flag.
QString cityFlagFor(const QString &kindText, const QString &current)
{
    if (kindText == kUrban)
        return QStringLiteral("Y");
    if (kindText == kThreeTier)
        return QStringLiteral("N");
    return current;
}

std::optional<int> wholeTotal(double sum)
{
    // Tested before the rounding and the conversion, since converting an infinity or NaN to int is
    // undefined.
    if (!std::isfinite(sum))
        return std::nullopt;
    // 2.5 becomes 2 and 3.5 becomes 4. The range is tested on the rounded value, so 32767.4 is
    // held as 32767 while 32767.5 rounds to 32768 and gives no value.
    const double rounded = std::nearbyint(sum); // the default mode: nearest, halves to even
    if (rounded < std::numeric_limits<qint16>::min() ||
        rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return int(rounded);
}

void checkShortSerial(const QString &table)
{
    // The next number is the row count plus one: with 32,766 rows it is 32,767 and passes, with
    // 32,767 rows it is refused.
    if (returns_1_3::nextSerial(table) > kMaxShortSerial)
        throw db::Error(QStringLiteral("The table %1 is full: it holds %2 rows, the most its "
                                       "row numbers allow.")
                            .arg(table)
                            .arg(kMaxShortSerial));
}

// The 15 columns are sno and the 14 values performa41Values returns; the two must change together.
returns_1_3::ReturnTable performa41Table()
{
    return {QStringLiteral("Performa41"),
            {QStringLiteral("yr"), QStringLiteral("dnm"), QStringLiteral("tnm"),
             QStringLiteral("city")},
            15};
}

QVariantList performa41Values(const QString &year, const QString &district, const QString &block,
                              const QStringList &figures, const QString &remarks,
                              const QString &city)
{
    // Figures missing from a short list stay 0, and those past the sixth are ignored.
    double f[6] = {};
    for (int i = 0; i < 6 && i < figures.size(); ++i)
        f[i] = db::typedFigure(figures[i], returns_1_3::figureBoxName(i),
                               {.emptyIsZero = true, .leadingNumberGrammar = true});
    // Only this third total is held to 16 bits: 20000 and 15000 are each accepted as figures, but
    // their sum of 35000 is refused. The other two totals go through storedNumber with its wider
    // limit.
    const std::optional<int> tot3 = wholeTotal(f[4] + f[5]);
    if (!tot3)
        throw db::Error(QStringLiteral("The pending complaints add up to %1, more than can be "
                                       "stored (-32768 to 32767).")
                            .arg(db::numText(f[4] + f[5])));
    return {year,
            district,
            block,
            storedNumber(f[0]),
            storedNumber(f[1]),
            storedNumber(f[0] + f[1]),
            storedNumber(f[2]),
            storedNumber(f[3]),
            storedNumber(f[2] + f[3]),
            storedNumber(f[4]),
            storedNumber(f[5]),
            *tot3,
            remarks,
            city};
}

namespace {

// The row must hold all the table's columns in stored order, sno first, because the statement
// names none.
void insertRow(const QString &table, const QVariantList &row)
{
    QStringList marks;
    for (int i = 0; i < row.size(); ++i)
        marks << QStringLiteral("?");
    db::Statement insert(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES (") +
                         marks.join(QLatin1Char(',')) + QLatin1Char(')'));
    for (const QVariant &v : row)
        insert.bind(v);
    insert.exec();
}

} // namespace

// The state of shown picks the path: none adds a row without a check, an empty list adds one only
// if the year and district still have no rows, and a full row is replaced if it is still stored.
int replaceShownRow(const returns_1_3::ReturnTable &table, const QStringList &columns,
                    const std::optional<QVariantList> &shown, const QVariantList &values)
{
    if (!shown)
        return returns_1_3::storeReturn(table, {}, values, false);
    // values lacks the sno, hence one fewer than the table's columns. A wrong size is refused
    // here, before the code below indexes shown by column.
    if (values.size() != table.columns - 1 || columns.size() != table.columns ||
        (!shown->isEmpty() && shown->size() != table.columns))
        throw db::Error(QStringLiteral("Wrong number of values for ") + table.name);
    db::Transaction transaction;
    // The lock comes before the rows are read, so the comparison and the count still hold when the
    // delete and insert run.
    db::lockForNumbering(table.name);
    // The year and district as another workstation may have left them since the read.
    const QVariantList place = values.mid(0, 2);
    returns_1_3::StoredRows now;
    for (const QVariantList &row : db::rowsToChange(
             table.name, QStringLiteral("yr = ? AND dnm = ?"), place, QStringLiteral("sno")))
        now << row.mid(0, table.columns);
    // Only the shown row has to be unchanged; an edit to another row of the same year and district
    // does not stop the update.
    const bool asRead = shown->isEmpty()
                            ? now.isEmpty()
                            : std::any_of(now.cbegin(), now.cend(), [&](const QVariantList &row) {
                                  return db::sameStoredRow(row, *shown);
                              });
    if (!asRead)
        throw db::ChangedSinceRead(place, now);
    if (shown->isEmpty()) {
        const int sno = returns_1_3::storeReturn(table, {}, values, false);
        transaction.commit();
        return sno;
    }
    // Counted before the delete: with five rows the replacement gets 6, though five rows remain
    // afterwards. Numbers can therefore repeat, which is why the delete matches all columns and
    // not sno alone.
    const int sno = returns_1_3::nextSerial(table.name);
    // Column names are fixed by the program; the values are bound. A Null field matches Null.
    QStringList conditions;
    QVariantList bound;
    for (int i = 0; i < columns.size(); ++i) {
        // In SQL "= ?" bound to Null is never true, so such a row would escape the delete. Null
        // columns bind nothing, which keeps bound in step with the question marks.
        if (shown->at(i).isNull()) {
            conditions << columns[i] + QStringLiteral(" IS NULL");
        } else {
            conditions << columns[i] + QStringLiteral(" = ?");
            bound << shown->at(i);
        }
    }
    db::Statement del(QStringLiteral("DELETE FROM ") + table.name + QStringLiteral(" WHERE ") +
                      conditions.join(QStringLiteral(" AND ")));
    for (const QVariant &v : bound)
        del.bind(v);
    // With three identical rows the delete takes three, the loop puts two back, and the new row
    // follows.
    del.exec();
    // Exact copies of the shown row cannot be told apart: all went, all but one come back.
    for (int copies = del.rowsAffected() - 1; copies > 0; --copies)
        insertRow(table.name, *shown);
    QVariantList row{sno};
    row << values;
    insertRow(table.name, row);
    transaction.commit();
    return sno;
}

QStringList storedValues(const returns_1_3::ReturnTable &table, const QString &column,
                         const QString &year, const std::optional<QString> &district)
{
    // Column and table names are fixed by the program; the values are bound.
    db::Statement s(QStringLiteral("SELECT DISTINCT ") + column + QStringLiteral(" FROM ") +
                    table.name + QStringLiteral(" WHERE yr = ?") +
                    (district ? QStringLiteral(" AND dnm = ?") : QString()) +
                    QStringLiteral(" ORDER BY ") + column);
    s.bind(year);
    if (district)
        s.bind(*district);
    QStringList out;
    for (s.exec(); !s.eof(); s.moveNext())
        out << s.text(0);
    return out;
}

// Works only for tables whose last key column is the name, as personTable builds them. The query
// does not ask for distinct values, and sorts by sno, not by name.
QStringList groupNames(const returns_1_3::ReturnTable &table, const QString &year,
                       const QString &district, const QString &city)
{
    return db::column(QStringLiteral("SELECT ") + table.keyColumns.last() +
                          QStringLiteral(" FROM ") + table.name +
                          QStringLiteral(" WHERE yr = ? AND dnm = ? AND city = ? ORDER BY sno"),
                      {year, district, city});
}

} // namespace returns_4_10
