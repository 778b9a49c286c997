// The yearly revision of the rural roll: entries of kind "P" (addition), "S" (correction) and
// "A" (deletion) in Voter_list1, and the revision copy of their polling place in ele_loc1, with
// one flag column per kind. An entry the clerk chose is addressed by every column the list shows
// (place, serial, particulars, kind, year): two entries equal in all of them are one entry to the
// clerk. Serial numbers are typed by the user and never renumbered.
#pragma once

#include "rolls/sinceread.h"
#include "rolls/voterrules.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace rolls {

// The three kinds: letter stored in Voter_list1.type, name shown in the kind boxes (glyph codes),
// flag column of ele_loc1 that marks the places with entries of this kind, and the report
// definition of its printed list.
struct RevisionKind
{
    QString letter;
    QString name;
    QString flagColumn;
    QString definition;
};
// Deletions "A", additions "P", corrections "S", in the order of the kind boxes.
const QList<RevisionKind> &revisionKinds();
// The kind of a letter or of a kind name; nullptr when it names none.
const RevisionKind *kindOfLetter(const QString &letter);
const RevisionKind *kindOfWord(const QString &name);
// The kind of a letter ("P", "S", "A"); no value for any other text.
std::optional<RevisionKind> revisionKind(const QString &letter);
// The letter of a kind name; "" when the name is none of the three.
QString revisionKindLetter(const QString &name);

// The particulars of one entry, as the window's boxes hold them: those of a voter (an entry
// has no mark; del stays null).
using RevisionEntry = Voter;

// The place as chosen in the location boxes: district, block, gram panchayat, included village,
// polling centre and polling station (names, as the boxes hold them).
using RevisionPlace = QStringList;

// Number rules of the boxes. The value of a number box is its number rounded to a whole number
// (halves to even), an empty box counting 0; no value when the text is not wholly a number or
// the value lies outside [min, max]. A year is a whole number
// written as digits (blanks around allowed); no value for any other text.
std::optional<int> wholeNumber(const QString &text, int min, int max);
std::optional<int> yearNumber(const QString &text);
inline constexpr int kMaxAge = 32767; // ages are 16-bit numbers
inline constexpr int kMinAge = -32768;
inline constexpr int kMaxSerial = 2147483647; // serial numbers are 32-bit
inline constexpr int kMinSerial = -2147483647 - 1;

// Records one entry of the kind in year yr, in one transaction: the first entry of a place also
// copies the place into ele_loc1 with the kind's flag set and the other two flags NULL; a place
// copied earlier keeps its row and gets the kind's flag set as well, so that the printed revised
// roll lists its entries of every kind.
void insertRevisionEntry(const RevisionEntry &entry, const RevisionKind &kind, int yr,
                         const RevisionPlace &place);
// The ele_loc1 part of an insert (runs inside the caller's transaction).
void copyPlaceForRevision(const QString &cd, const RevisionKind &kind, const RevisionPlace &place);

// An entry as the list shows it and the clerk chose it: its place, serial and particulars, its
// kind and its year.
struct ListedEntry
{
    RevisionEntry entry; // cd, sno, vno, add_hno, nm, fh_nm, sex, age
    QString kind;        // the type letter
    int yr = 0;
    // The list row as shown (listCells).
    QStringList cells;
    // Every column of Voter_list1 as stored when the entry was read; empty for an entry known
    // only by its list row (its changes and deletions first find it by that row).
    QVariantList asRead;
};
// The entry of a list row (cd, sno, vno, add_hno, nm, fh_nm, sex, age, yr, as revisionEntries
// gives them) of the kind; an empty number cell (a null) reads 0.
ListedEntry listedEntry(const QStringList &cells, const QString &kindLetter);
// The list row of an entry (the cells above), as the list shows it.
QStringList listCells(const ListedEntry &e);

// What a load, change or deletion found of an entry read earlier: still stored as read (now:
// that entry), or changed or gone since. Changed: entries stand at its place, serial, kind and
// year, none as read; now is the one that stands there, when exactly one does (entries equal in
// every column count once). Gone: none stands there.
struct EntryNow
{
    SinceRead found = SinceRead::Gone;
    std::optional<ListedEntry> now;
};
// The entry as stored now, for a load of a list row: the entry whose row the list shows so (now
// holds it as read, every column).
EntryNow storedAsListed(const ListedEntry &listed);
// Rewrites serial, ward, house, names, sex and age of the entry read (every row stored as it was
// read, db::sameStoredRow); place, kind and year stay. In one transaction, and only where it
// still stands as read.
EntryNow changeListedEntry(const ListedEntry &asRead, const RevisionEntry &entry);
// Deletes the entry read (every row stored as it was read), only where it still stands so;
// nothing is renumbered and ele_loc1 stays.
EntryNow deleteListedEntry(const ListedEntry &asRead);
// Deletes the entries of one kind at the place and serial, of every year; entries of the other
// kinds stay. Returns the rows deleted.
int deleteKindEntries(const QString &cd, int sno, const QString &kindLetter);

// The entries of a place and kind, every year, by serial: cd, sno, vno, add_hno, nm, fh_nm,
// sex, age, yr.
QList<QStringList> revisionEntries(const QString &cd, const QString &kindLetter);
// The last serial in use shown beside the list: with entries of the window's kind listed, the
// largest serial among all the place's entries (every kind and year); otherwise the largest
// serial of the place's original roll. No value when the place has no serial there.
std::optional<qint64> lastRevisionSerial(const QString &cd, bool kindListed);

} // namespace rolls
