// The printed rolls of the rural polling stations: the lists their choice windows offer and the
// views their reports read. The original roll (view temp1) joins the places of ele_loc with
// Voter_list; the revised roll (view tempr) joins the revision copies of the places in ele_loc1
// with the revision entries of one kind and year in Voter_list1.
//
// A station is chosen by its text within its district and block: places elsewhere that carry the
// same station text are not printed with it.
#pragma once

#include "rolls/revision.h"

#include <QString>
#include <QStringList>

namespace forms {
class ComboBox;
}

namespace rural_roll {

// The places' lists of the original roll (ele_loc), each name once, in order.
QStringList placeDistricts();
QStringList placeBlocks(const QString &district);
QStringList placeStations(const QString &district, const QString &block);

// Re-creates temp1: every column of ele_loc, then sno, vno, add_hno, nm, fh_nm, sex, age, del of
// the voters of the chosen station's places. Throws db::Error.
void createOriginalRollView(const QString &district, const QString &block, const QString &station);

// The lists of the revised roll: places copied into ele_loc1 at their first revision.
QStringList revisedDistricts();
QStringList revisedBlocks(const QString &district);
// Stations of the block whose places carry the kind's flag.
QStringList revisedStations(const QString &district, const QString &block,
                            const rolls::RevisionKind &kind);

// Re-creates tempr: every column of ele_loc1, then sno, vno, add_hno, nm, fh_nm, sex, age, yr of
// the entries of that kind and year at the chosen station's places (those flagged for the kind).
// Throws db::Error.
void createRevisedRollView(const QString &district, const QString &block, const QString &station,
                           const rolls::RevisionKind &kind, int year);

} // namespace rural_roll
