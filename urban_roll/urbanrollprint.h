// The printed rolls of the urban polling stations: the lists their choice windows offer and the
// views their reports read. The original roll (view temp11) joins the places of ele_loc_nigam
// with Voter_list_nigam; the revised roll (view temp12) joins the revision copies of the places
// in ele_loc_nigam1 with the revision entries of one kind and year in Voter_list_nigam1.
//
// A station is chosen by its text within its district and tahsil: places elsewhere that carry
// the same station text are not printed with it.
#pragma once

#include "urban_roll/urbanrevision.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace urban_roll {

// The districts of the urban polling places, each once, in order.
QStringList placeDistricts();
// The polling stations of a district and tahsil, each once, in order.
QStringList placeStations(const QString &district, const QString &tahsil);
// The stations of a district and tahsil whose revision copy carries the kind's flag.
QStringList revisedStations(const QString &district, const QString &tahsil,
                            const RevisionKind &kind);

// Re-creates temp11: the eight columns of ele_loc_nigam, then sno, hno, nm, fhnm, sex, age of
// the voters of the chosen station's places. Throws db::Error.
void createOriginalRollView(const QString &district, const QString &tahsil, const QString &station);
// Re-creates temp12: the eleven columns of ele_loc_nigam1, then sno, hno, nm, fhnm, sex, age, yr
// of the entries of that kind and year at the chosen station's places flagged for the kind.
// Throws db::Error.
void createRevisedRollView(const QString &district, const QString &tahsil, const QString &station,
                           const RevisionKind &kind, int year);

// The report of the original roll, and that of each kind's revised roll.
inline const QString kOriginalRollReport = QStringLiteral("com_pollNIGAM");
QString revisedRollReport(const RevisionKind &kind);

} // namespace urban_roll
