// The urban polling places (table ele_loc_nigam): the reads and writes of one place. Codes are
// compared as the database compares them (trailing blanks do not count).
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace geography {

// A place as the window writes it; the ward number is stored as a whole number.
struct UrbanPlace
{
    QString dist, tah, nnm, cd, bno;
    int vno = 0;
    QString pollStatnmcd, pollPlacenmcd;
};

// The place stored under cd, every column as stored (nulls kept) in column order: dist, tah,
// nnm, cd, bno, vno, poll_statnmcd, poll_placenmcd; none when no place carries the code.
std::optional<QVariantList> urbanPlaceRow(const QString &cd);
void insertUrbanPlace(const UrbanPlace &place);
// Rewrites the place read as asRead (every column, as urbanPlaceRow gave it), its code included,
// or deletes it; returns the rows written. One transaction that first checks that the place is
// still stored under its code as read: else nothing is written and db::ChangedSinceRead comes
// with the code and the place stored under it now (none: deleted, or given another code).
int updateUrbanPlace(const QVariantList &asRead, const UrbanPlace &place);
int deleteUrbanPlace(const QVariantList &asRead);

} // namespace geography
