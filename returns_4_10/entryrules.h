// Rules of the returns 4(1) to 10 entry windows that matter on their own: the body kinds and
// the flag a kind stands for, and the stored row of return 4(1) with its totals. The years,
// the row number and the store itself are those of every return (returnrules.h).
#pragma once

#include "returnrules.h"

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
// disposed of, pending; district-level first in each pair), read by the leading-number rule;
// the totals are computed here. Throws db::Error with a message for the user when the pending
// total cannot be held.
QVariantList performa41Values(const QString &year, const QString &district, const QString &block,
                              const QStringList &figures, const QString &remarks,
                              const QString &city);

// A count that a return writes as typed (returns 6 onward): a plain decimal number, blanks
// around it allowed, stored as a number (whole numbers as integers); nothing for an empty box
// or any other text, which the table cannot take as a number.
std::optional<QVariant> typedCount(const QString &text);

} // namespace returns_4_10
