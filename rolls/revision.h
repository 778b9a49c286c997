// The yearly revision of the rural roll: entries of kind "P" (addition), "S" (correction) and
// "A" (deletion) in Voter_list1, and the revision copy of their polling place in ele_loc1, with
// one flag column per kind. Entries are addressed by place code and serial number alone; their
// serial numbers are typed by the user and never renumbered.
#pragma once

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

// Rewrites serial, ward, house, names, sex and age of the entries (cd, sno); kind and year stay.
// Returns the rows changed.
int changeRevisionEntry(const QString &cd, int sno, const RevisionEntry &entry);
// Deletes every entry (cd, sno) of every kind and year; nothing is renumbered and ele_loc1 stays.
// Returns the rows deleted.
int deleteRevisionEntries(const QString &cd, int sno);

// The entries of a place and kind, every year, by serial: cd, sno, vno, add_hno, nm, fh_nm,
// sex, age, yr.
QList<QStringList> revisionEntries(const QString &cd, const QString &kindLetter);
// One entry (cd, sno) as cd, sno, vno, add_hno, nm, fh_nm, sex, age; no value when none.
std::optional<QStringList> revisionEntry(const QString &cd, int sno);
// The last serial in use shown beside the list: with entries of the window's kind listed, the
// largest serial among all the place's entries (every kind and year); otherwise the largest
// serial of the place's original roll. No value when the place has no serial there.
std::optional<qint64> lastRevisionSerial(const QString &cd, bool kindListed);

} // namespace rolls
