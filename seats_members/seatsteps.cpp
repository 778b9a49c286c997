/*
 * Connects the combo boxes of the seat windows to the lists in seatrules and geography, leaving
 * the filling itself to the forms helpers.
 */
#include "seats_members/seatsteps.h"

#include "geography/lookups.h"
#include "platform/db/dberror.h"
#include "platform/forms/scaffold.h"
#include "seats_members/seatrules.h"

namespace seats_members {

void fillSeatBoxes(forms::ComboBox *year, const QList<forms::ComboBox *> &categories,
                   forms::ComboBox *district)
{
    forms::fillCombo(year, seatYears());
    for (forms::ComboBox *box : categories)
        forms::refillCombo(box, categoryNames);
    forms::refillCombo(district, geography::districtNames);
}

void refillBlocks(forms::ComboBox *block, const forms::ComboBox *district)
{
    // The district's text is read when the lambda runs, so the district must be chosen before this
    // call.
    forms::refillCombo(block, QStringLiteral("The blocks of the district"),
                       [district] { return blocksOfDistrict(district->text()); });
}

} // namespace seats_members
