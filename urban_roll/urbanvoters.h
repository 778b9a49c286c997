// The original urban roll (Voter_list_nigam) of one urban polling place, with the dense serial
// numbers the rural roll keeps too (denseserials.h): the entry window appends the next serial,
// the upkeep window inserts at a serial and deletes, the later voters moving up or down.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace urban_roll {

// One voter in the stored column order of Voter_list_nigam.
struct Voter
{
    QString cd;
    int sno = 0;
    QString vno; // the ward of the place
    QString hno;
    QString nm;
    QString fhnm;
    QString sex;
    int age = 0;
    // Every column as stored when the voter was read (empty for a voter not read): a change or a
    // deletion writes only while the voter is still stored so.
    QVariantList asRead{};
    // The place's last serial when the voter was read (0: none), -1 when not known: a roll
    // renumbered since tells the voters at his serial as others.
    int lastAtRead = -1;
};

// The age message of the urban roll windows (its trailing blank is part of it).
inline const QString kAgeMessage = QStringLiteral("Age must be greater then 18 or less then 105 ");

// The number a ward is stored as: the ward column holds whole numbers (geography::wardNumber).
// Throws db::Error naming the ward ("Ward: \"3a\" is not a whole number.") for any other text,
// so that no text is stored in it, nor refused by a server in its own words.
int storedWard(const QString &vno);

// Whether the code is that of an urban polling place (ele_loc_nigam).
bool isUrbanPlace(const QString &cd);

// The writes below store the voter's ward as storedWard gives it (and throw as it does).

// Appends the voter as the next of its place. Nothing is written, and false comes back, when
// v.sno is not the place's next serial number (taken meanwhile, or typed over).
bool appendVoter(const Voter &v);

// Inserts the voter at serial v.sno of its place, moving the voters at that number or above up
// by one. Nothing is written, and false comes back, when v.sno lies outside 1 to the place's
// next serial number.
bool insertVoterAt(const Voter &v);

// A loaded voter is told apart from others by its place, serial number and particulars. A voter
// read (votersAt) that another workstation changed, renumbered or deleted since is not written at
// all: rolls::VoterSinceRead comes with the voters now at its place and serial, and whether
// the roll was renumbered since (rolls::changeVoterAsRead).

// Deletes the loaded voter; when its serial number is then free, the voters above it move down
// by one. Gives the rows deleted (0 when the voter is no longer stored as loaded).
int deleteVoter(const Voter &loaded);

// Rewrites the loaded voter's particulars (ward, address, names, sex, age); its code and serial
// number stay. Gives the rows changed (0 when it is no longer stored as loaded).
int modifyVoter(const Voter &loaded, const Voter &changed);

// The voter's particulars as the voters' list shows them: vno, hno, nm, fhnm, sex, age.
QStringList particulars(const Voter &v);

// The voters at serial sno of the place (one, unless old data repeats the number), each as read.
QList<Voter> votersAt(const QString &cd, int sno);
// A voter from its stored row (every column in stored order), as read.
Voter voterOf(const QVariantList &row);

// The place's voters as list rows (cd, sno, vno, hno, nm, fhnm, sex, age; a null reads ""),
// highest serial number first.
QList<QStringList> placeVoterRows(const QString &cd);

} // namespace urban_roll
