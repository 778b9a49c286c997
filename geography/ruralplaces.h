// The rural polling places (table ele_loc): the code prefix the window writes, and the reads and
// writes of one place. Codes are compared as the database compares them (trailing blanks do not
// count).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace geography {

// The prefix D@T@ written when the gram panchayat box is left, from the district and block codes
// of the last look-ups: no district yet gives "0" as its part, so nothing picked gives "0@00@".
QString ruralCodePrefix(std::optional<int> dcd, int tcd);
// Is the code no more than such a prefix, the place's own number not typed after it: nothing
// after its last "@" (trailing blanks do not count)?
bool onlyCodePrefix(const QString &cd);

// A place in column order: cd, dist, tah, grampan, inc_gram, poll_statnmcd, poll_placenmcd.
using RuralPlace = QStringList;
inline constexpr int kRuralPlaceColumns = 7;

std::optional<RuralPlace> ruralPlace(const QString &cd);
void insertRuralPlace(const RuralPlace &place);
// Rewrites the place stored under oldCd, its code included; returns the rows changed.
int updateRuralPlace(const QString &oldCd, const RuralPlace &place);
int deleteRuralPlace(const QString &cd);
// Does a place other than the one stored under ownCd carry the code cd?
bool ruralCodeTakenByOther(const QString &cd, const QString &ownCd);

// Re-creates the view temp_loc: every column of ele_loc, for the places of the district and
// block with exactly these names. Throws db::Error.
void createPollingStationView(const QString &district, const QString &block);
// The blocks that have polling places in the named district, as stored in ele_loc.
QStringList blocksWithPlaces(const QString &district);

} // namespace geography
