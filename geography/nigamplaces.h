// The urban polling places (table ele_loc_nigam): the reads and writes of one place. Codes are
// compared as the database compares them (trailing blanks do not count).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace geography {

// A place as the window writes it; the ward number is stored as a whole number.
struct UrbanPlace
{
    QString dist, tah, nnm, cd, bno;
    int vno = 0;
    QString pollStatnmcd, pollPlacenmcd;
};

// The stored texts of a place in column order: dist, tah, nnm, cd, bno, vno, poll_statnmcd,
// poll_placenmcd; none when no place carries the code.
std::optional<QStringList> urbanPlaceTexts(const QString &cd);
void insertUrbanPlace(const UrbanPlace &place);
// Rewrites the place stored under oldCd, its code included; returns the rows changed.
int updateUrbanPlace(const QString &oldCd, const UrbanPlace &place);
int deleteUrbanPlace(const QString &cd);

} // namespace geography
