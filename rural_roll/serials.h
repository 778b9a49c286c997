// The original rural roll (Voter_list) of one polling place and its dense serial numbers: the
// voters of a place are numbered 1, 2, 3 ... without gaps or repeats. Inserting at serial k
// moves every voter of the place at k or above up by one; deleting serial k moves every voter
// above it down by one. Each write of several statements is one transaction, and each shift is
// one UPDATE over the place's rows that the index on (cd, sno) finds.
#pragma once

#include "rolls/voterrules.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace rural_roll {

// The largest serial number of the place; none when it has no voters.
std::optional<int> lastSerial(const QString &cd);
// The serial number the next voter of the place takes: the largest plus one, 1 for none.
int nextSerial(const QString &cd);

// Appends the voter as the next of its place. Nothing is written, and false comes back, when
// v.sno is not the place's next serial number (taken meanwhile, or typed over).
bool appendVoter(const rolls::Voter &v);

// Inserts the voter at serial v.sno of its place, moving the voters at that number or above up
// by one. Nothing is written, and false comes back, when v.sno lies outside 1 to the place's
// next serial number (a gap or a serial 0 would break the numbering).
bool insertVoterAt(const rolls::Voter &v);

// A loaded voter is told apart from others by its place, serial number and particulars (ward,
// address, names, sex, age): another voter to whom old data gives the same serial number is not
// touched. A voter read (votersAt) that another workstation changed, renumbered or deleted since
// is not written at all: rolls::VoterSinceRead comes with the voters now at its place and
// serial, and whether the roll was renumbered since (rolls::changeVoterAsRead).

// Deletes the loaded voter. When its serial number is then free, the voters above it move down
// by one. Gives the rows deleted (0 when the voter is no longer stored as loaded).
int deleteVoter(const rolls::Voter &loaded);

// Rewrites the loaded voter's particulars (ward, address, names, sex, age, mark); its code and
// serial number stay. Gives the rows changed (0 when it is no longer stored as loaded).
int modifyVoter(const rolls::Voter &loaded, const rolls::Voter &changed);

// The voter's particulars as the voters' list shows them: vno, add_hno, nm, fh_nm, sex, age.
QStringList particulars(const rolls::Voter &v);

// The voters at serial sno of the place (one, unless old data repeats the number), each as read.
QList<rolls::Voter> votersAt(const QString &cd, int sno);
// A voter from its stored row (every column in stored order), as read.
rolls::Voter voterOf(const QVariantList &row);

// The place's voters as list rows of text cells (cd, sno, vno, add_hno, nm, fh_nm, sex, age and,
// when withMark, del; a null cell reads ""), by serial number ascending or descending.
QList<QStringList> placeVoterRows(const QString &cd, bool descending, bool withMark);

} // namespace rural_roll
