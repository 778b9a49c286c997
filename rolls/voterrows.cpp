/*
 * Reads query results into rows of text cells: placeVoterRows builds the query for one place's
 * voters by serial, and textRows runs it.
 */
#include "rolls/voterrows.h"

namespace rolls {

QList<QStringList> textRows(db::Statement &s, int columns)
{
    QList<QStringList> rows;
    for (s.exec(); !s.eof(); s.moveNext()) {
        QStringList cells;
        cells.reserve(columns);
        // Cells follow the select order, so columns must not exceed what the statement selects.
        for (int c = 0; c < columns; ++c)
            cells << s.text(c);
        rows << cells;
    }
    return rows;
}

QList<QStringList> placeVoterRows(Roll roll, const QString &cd, bool descending, int columns)
{
    db::Statement s(QStringLiteral("SELECT %1 FROM %2 WHERE cd = ? ORDER BY sno %3")
                        .arg(voterColumns(roll), tableName(roll),
                             descending ? QStringLiteral("DESC") : QStringLiteral("ASC")),
                    {cd});
    return textRows(s, columns);
}

} // namespace rolls
