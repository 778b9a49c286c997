// Dense serial numbers of the voters' rolls, shared by the rural and the urban roll: within one
// place (cd) the voters are numbered 1, 2, 3 ... without gaps or repeats. Appending takes only
// the next number; inserting at serial k moves every voter of the place at k or above up by one;
// deleting moves the voters above a freed number down by one. Each write is one transaction that
// first takes the place's numbering lock (another workstation's write to the place waits for it),
// and each shift one UPDATE over the place's rows that the roll's index on (cd, sno) finds.
//
// The roll is one of a fixed set, so that a table name in a statement is never typed text. The
// row itself is written by the caller (the columns differ between the rolls).
#pragma once

#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

namespace rolls {

enum class Roll {
    Rural, // Voter_list
    Urban, // Voter_list_nigam
};

// The table of the roll.
QString tableName(Roll roll);
// The roll's columns in stored order, as a select list.
QString voterColumns(Roll roll);

// The largest serial number of the place; none when it has no voters.
std::optional<int> lastSerial(Roll roll, const QString &cd);
// The serial number the next voter of the place takes: the largest plus one, 1 for none.
int nextSerial(Roll roll, const QString &cd);

// Runs writeRow (which inserts the voter at sno) when sno is the place's next serial number;
// else writes nothing and gives false.
bool append(Roll roll, const QString &cd, int sno, const std::function<void()> &writeRow);

// Moves the voters at sno or above up by one and runs writeRow, when sno lies from 1 to the
// place's next serial number; else writes nothing and gives false.
bool insertAt(Roll roll, const QString &cd, int sno, const std::function<void()> &writeRow);

// Runs deleteRow (which deletes the voter at sno and gives the rows it deleted); when the serial
// number is then free, the voters above it move down by one. Gives the rows deleted.
int deleteAt(Roll roll, const QString &cd, int sno, const std::function<int()> &deleteRow);

// Inside the transaction of a change or a deletion of a voter read as asRead (every column in
// stored order, as read; cd and sno first): the voter must still be stored so at its place and
// serial number, else nothing may be written and db::ChangedSinceRead comes with the place and
// serial and the voters stored there now (none: the serial is no longer the place's). A voter
// that was not read (asRead empty) is not checked.
void checkVoterAsRead(Roll roll, const QVariantList &asRead);

} // namespace rolls
