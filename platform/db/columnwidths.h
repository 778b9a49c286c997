// The widths of the text columns (VARCHAR(n)) as the schema declares them: a server refuses a
// longer text and the embedded file would store it, so the program never writes one.
#pragma once

#include <QString>
#include <QStringList>

namespace db {

// The declared width of a text column, 0 when it declares none (or is no text column). Table
// and column names in any letter case.
int columnWidth(const QString &table, const QString &column);
// The columns of a table in stored order (empty for a table the schema does not hold).
QStringList columnsOf(const QString &table);

// The width of the column each "?" of a statement writes, in the order of the marks: 0 where the
// mark writes no text column of known width (a condition, an expression, a read).
QList<int> writtenWidths(const QString &sql);

// The refusal of a text longer than its column, before anything is written.
QString tooLongText(int length, int width);

} // namespace db
