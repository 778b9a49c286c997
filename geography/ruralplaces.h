// The rural polling places (table ele_loc): the code prefix the window writes, and the reads and
// writes of one place. Codes are compared as the database compares them (trailing blanks do not
// count).
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace geography {

// The prefix D@T@ written when the gram panchayat box is left, from the district and block codes
// of the last look-ups: no district yet gives "0" as its part, so nothing picked gives "0@00@".
QString ruralCodePrefix(std::optional<int> dcd, int tcd);
// The district and block codes a rural code begins with, and the length of that prefix:
// "05@03@001" gives 5, 3 and 6; none when the code does not begin with two numbers each closed
// by "@".
struct RuralCodePrefix
{
    int dcd = 0;
    int tcd = 0;
    qsizetype length = 0;
};
std::optional<RuralCodePrefix> prefixOfRuralCode(const QString &cd);
// Is the code no more than such a prefix, the place's own number not typed after it: nothing
// after its last "@" (trailing blanks do not count)?
bool onlyCodePrefix(const QString &cd);

// A place in column order: cd, dist, tah, grampan, inc_gram, poll_statnmcd, poll_placenmcd.
using RuralPlace = QStringList;
inline constexpr int kRuralPlaceColumns = 7;

// The place stored under cd, every column as stored (nulls kept), as the window reads it; none
// when no place carries the code.
std::optional<QVariantList> ruralPlaceRow(const QString &cd);
void insertRuralPlace(const RuralPlace &place);
// Rewrites the place read as asRead (every column, as ruralPlaceRow gave it), its code included,
// or deletes it; returns the rows written. One transaction that first checks that the place is
// still stored under its code as read: else nothing is written and db::ChangedSinceRead comes
// with the code and the place stored under it now (none: deleted, or given another code).
// A new code for a place that has voters filed under its code (the roll or the revision) would
// leave them under no place: refused with db::BoxRefusal (voterCodeKeptText, box kCodeBox),
// nothing written.
int updateRuralPlace(const QVariantList &asRead, const RuralPlace &place);
// The name the rural place window's messages give its code box.
inline const QString kCodeBox = QStringLiteral("Code No");
// The refusal of a new code for the place stored under cd, which has voters filed under it.
QString voterCodeKeptText(const QString &cd);
int deleteRuralPlace(const QVariantList &asRead);
// Does a place other than the one stored under ownCd carry the code cd?
bool ruralCodeTakenByOther(const QString &cd, const QString &ownCd);

// Re-creates the view temp_loc: every column of ele_loc, for the places of the district and
// block with exactly these names. Throws db::Error.
void createPollingStationView(const QString &district, const QString &block);
// The blocks that have polling places in the named district, as stored in ele_loc.
QStringList blocksWithPlaces(const QString &district);

} // namespace geography
