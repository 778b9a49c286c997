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

#include "platform/db/dberror.h"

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

// A change or deletion of a voter refused because he is no longer stored as read at his place and
// serial number; nothing was written. rowsNow: the voters at that serial now. renumbered: the
// roll of the place was renumbered since (the voter read stands at another serial now, or
// another voter stands at his serial while the place's last serial is no longer the one read),
// so that the voters at his serial now are others; moved: then the voter read at his serial now
// (every column), when exactly one voter of the place matches him in every other column, else
// empty. lastNow: the place's last serial now (0: no voters).
class VoterSinceRead : public db::ChangedSinceRead
{
public:
    VoterSinceRead(const QVariantList &place, const QList<QVariantList> &atSerial, bool renumbered,
                   const QVariantList &moved, int lastNow)
        : db::ChangedSinceRead(place, atSerial), m_renumbered(renumbered), m_moved(moved),
          m_lastNow(lastNow)
    {
    }
    bool renumbered() const { return m_renumbered; }
    const QVariantList &moved() const { return m_moved; }
    int lastNow() const { return m_lastNow; }

private:
    bool m_renumbered = false;
    QVariantList m_moved;
    int m_lastNow = 0;
};

// Inside the transaction of a change or a deletion: changes (assignments, fixed "column = ?"
// pairs, with values) or deletes the voter read as asRead (every column in stored order, as
// read; cd and sno first), only where he is still stored so at his place and serial, and no
// other voter of that serial. lastAtRead: the place's last serial when he was read (-1: not
// known). Gives the rows written; else writes nothing and throws VoterSinceRead.
int changeVoterAsRead(Roll roll, const QVariantList &asRead, int lastAtRead,
                      const QString &assignments, const QVariantList &values);
int deleteVoterAsRead(Roll roll, const QVariantList &asRead, int lastAtRead);

} // namespace rolls
