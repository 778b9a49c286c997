// Seats and their reserved categories: the tiers of the seat reservation window, the rows they
// store, the ward seats of a gram panchayat and the lists the seat windows fill from the
// reference tables.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace seats_members {

// One tier of the seat reservation window, chosen by the menu's pcode.
struct SeatTier
{
    QString pcode;       // "1", "3", "4" or "5"
    QString table;       // the table its seats are stored in
    QString post;        // the post caption (glyph codes) shown in the post box
    QStringList columns; // stored columns in order
    bool hasBlock;       // district and block; the zila tier has no block
    bool hasUnit;        // the unit name; the pramukh tier has none
};

// The tier of a pcode; none for any other value (the gram panchayat members have a window of
// their own).
std::optional<SeatTier> seatTier(const QString &pcode);

// Stores one reservation row; values in the tier's column order. Throws db::Error.
void insertSeatReservation(const SeatTier &tier, const QStringList &values);
// Every stored row of the tier, in stored order.
QList<QStringList> seatReservations(const SeatTier &tier);

// The fifteen ward seats of one gram panchayat and year.
inline constexpr int kWards = 15;
struct WardSeats
{
    QString yr, dnm, tnm, grampan;
    QStringList wards; // categories of wards 1 to 15 (missing ones are stored empty)
};
void insertWardMember(const WardSeats &seats); // throws db::Error
// The stored rows of a district's block, as the list shows them: district, block, gram
// panchayat, year, then wards 1 to 15.
QList<QStringList> wardMembers(const QString &dnm, const QString &tnm);

// The years the seat windows offer.
QStringList seatYears();
// The reserved categories, each name once.
QStringList categoryNames();
// The blocks of the district of that name; none when no district has the name.
QStringList blocksOfDistrict(const QString &dnm);

} // namespace seats_members
