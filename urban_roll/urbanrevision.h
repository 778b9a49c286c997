// The yearly revision of the urban roll: entries of kind "P" (addition), "S" (correction) and
// "A" (deletion) in Voter_list_nigam1, and the revision copy of their polling place in
// ele_loc_nigam1 with one flag column per kind. The kinds (letters, names, flag columns) are
// the rural roll's; only the tables differ.
#pragma once

#include "rolls/revision.h"

#include <QString>

#include <optional>

namespace urban_roll {

using rolls::RevisionKind;

// The particulars of one entry, as the revision window's boxes hold them.
struct UrbanRevisionEntry
{
    QString cd;
    int sno = 0;
    QString hno;
    QString nm;
    QString fhnm;
    QString sex;
    int age = 0;
};

// The code of the urban polling place as stored (trailing blanks do not count when it is
// looked up); no value when no place has it.
std::optional<QString> urbanPlaceCode(const QString &cd);

// The serial proposed when a place is chosen: one after the largest serial of the place's
// original roll or of its revision entries (every kind and year), whichever is larger; 1 when
// the place has neither. So entries are numbered on from the end of the original roll, and a
// place chosen again carries on after the entries it has. Throws db::Error.
qint64 revisionSerialProposal(const QString &cd);
// The serial proposed after a save: one after the largest serial of the place's revision
// entries (every kind and year); 1 when it has none. Throws db::Error.
qint64 nextRevisionSerial(const QString &cd);

// Records one entry of the kind in year yr, in one transaction: the first entry of a place
// copies the place's row of ele_loc_nigam into ele_loc_nigam1 with the kind's flag set (the other
// two stay unset); a place copied earlier keeps its row and gets the kind's flag set as well.
// The entry is filed under the place's stored code. Throws db::Error (nothing is written) when
// the write fails or no place has the code.
void insertUrbanRevisionEntry(const UrbanRevisionEntry &entry, const RevisionKind &kind, int yr);

} // namespace urban_roll
