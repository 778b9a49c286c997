// The urban location cascade that every urban roll window shares: district, tahsil, urban body,
// part, ward and location code, narrowed over the urban polling places (ele_loc_nigam), and the
// next serial number of a place's original roll.
#pragma once

#include <QString>
#include <QStringList>

namespace urban_roll {

// Every district of Dist, also those without urban polling places.
QStringList districts();
// Each list holds every distinct value once, in name (number) order.
QStringList tahsils(const QString &district);
QStringList urbanBodies(const QString &district, const QString &tahsil);
QStringList parts(const QString &district, const QString &tahsil, const QString &body);
QStringList wards(const QString &district, const QString &tahsil, const QString &body,
                  const QString &part);
// The location codes of the places with exactly these five values (several places may share
// them), in code order.
QStringList placeCodes(const QString &district, const QString &tahsil, const QString &body,
                       const QString &part, const QString &ward);

// The serial number the next voter of the place's original roll gets: the largest + 1, or 1
// when the place has none. Throws db::Error.
int nextSerial(const QString &cd);

} // namespace urban_roll
