// The rules of return 2(1)-A, posts and places filled unopposed: its table, the three numbers
// of a row and the store of a row.
#pragma once

#include "returns_1_3/returnrules.h"

#include <QString>
#include <QVariant>

namespace returns_1_3 {

// The table, named by its logical key (unopposed gram panchayats, year, district, block).
ReturnTable performa21ATable();

// The three numbers of a row.
struct UnopposedNumbers
{
    int sno = 0;
    int s1 = 0;
    int s2 = 0;
};

// The numbers of a new row: the count of rows plus one, and the largest s1 and s2 plus one
// (1 in an empty table); all three run over the whole table.
UnopposedNumbers nextUnopposedNumbers();

// The name a refusal gives the box of the candidates who received no vote.
inline const QString kNoVoteBox = QStringLiteral("The number of candidates who received no vote");
// That number as stored: a plain number (blanks around it allowed). Anything else, an empty box
// too, is refused with a db::Error that says so.
QVariant noVoteValue(const QString &text);

// One row as the window stores it.
struct UnopposedRow
{
    QString yr, dnm, tnm, gnm_nir, gnm_lad, no_vot, rem;
};

// Stores a row with new numbers; with replace, the rows of its key are deleted and the first of
// them (lowest sno) gives its three numbers to the new row, which gets new numbers when there is
// none. An update's store (check) first makes sure that the key's rows are still those read
// (checkAsRead), and reads back what it stored. One transaction: a refused row leaves the
// stored rows as they were. Gives the numbers stored; throws db::ChangedSinceRead (nothing
// stored) or db::Error.
UnopposedNumbers storeUnopposed(const UnopposedRow &row, bool replace,
                                UpdateCheck *check = nullptr);

} // namespace returns_1_3
