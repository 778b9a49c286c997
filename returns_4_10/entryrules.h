// Rules of the returns 4(1) to 10 entry windows that matter on their own: the body kinds and
// the flag a kind stands for, and the stored row of return 4(1) with its totals. The years,
// the row number and the store itself are those of every return (returnrules.h).
#pragma once

#include "returns_1_3/returnrules.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace returns_4_10 {

// The body-kind items, three-tier panchayat then urban local body.
QStringList bodyKinds();

// The body-kind flag after the kind box shows kindText: "Y" for the urban local body, "N" for
// the three-tier panchayat, else the current flag unchanged.
QString cityFlagFor(const QString &kindText, const QString &current);

// A sum held as a whole 16-bit number: rounded to the nearest, halves to the even neighbour;
// no value outside -32,768 to 32,767.
std::optional<int> wholeTotal(double sum);

// The returns that hold their row number as a 16-bit number take at most 32,767 rows: throws
// db::Error with a message for the user when the table's next number would pass that.
inline constexpr int kMaxShortSerial = 32767;
void checkShortSerial(const QString &table);

// Return 4(1): the table and its key (year, district, block, body kind).
returns_1_3::ReturnTable performa41Table();

// The stored columns of a 4(1) row after sno. figures are the six typed boxes (received,
// disposed of, pending; district-level first in each pair), each wholly a number (blanks
// anywhere skipped, an empty box counts 0); the totals are computed here. Throws db::Error with
// a message for the user naming the box when a figure is refused, or when a total cannot be
// held.
QVariantList performa41Values(const QString &year, const QString &district, const QString &block,
                              const QStringList &figures, const QString &remarks,
                              const QString &city);

// The returns that keep any number of rows under one year and district with no column naming a
// row (9(1), 9(2)): an update replaces the one stored row the window showed and no other.
// shown is that row as read, every column in stored order (sno first); empty in an update whose
// year and district had no stored row when read; none in entry mode. columns are the table's
// columns in stored order; values the new row's columns after sno (year and district first).
// The new row is numbered by the count of rows before the delete. The shown row is removed once,
// matched on every column, so rows that share its number or its description stay (of exact
// copies one goes). Count, check, delete and insert are one transaction. An update first makes
// sure that the shown row is still stored as read, or that a year and district read without
// rows still have none: else it stores nothing and throws db::ChangedSinceRead with the year
// and district and their rows now. Without a row shown the row is only added. Gives the number
// stored; throws db::Error.
int replaceShownRow(const returns_1_3::ReturnTable &table, const QStringList &columns,
                    const std::optional<QVariantList> &shown, const QVariantList &values);

// The distinct values of a column of the return's table stored for the year (and the district,
// when given), in the order the database returns them.
QStringList storedValues(const returns_1_3::ReturnTable &table, const QString &column,
                         const QString &year, const std::optional<QString> &district = {});
// The names of the groups of a year, district and body flag, in serial order (the last key
// column).
QStringList groupNames(const returns_1_3::ReturnTable &table, const QString &year,
                       const QString &district, const QString &city);

// A text as it is stored: an empty box or a choice box with nothing picked gives an empty
// text, never Null.
inline QString storedText(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace returns_4_10
