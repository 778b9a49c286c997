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
    forms::guard([&] {
        const QStringList names = categoryNames();
        for (forms::ComboBox *box : categories)
            forms::fillCombo(box, names);
    });
    forms::guard([&] { forms::fillCombo(district, geography::districtNames()); });
}

void refillBlocks(forms::ComboBox *block, const forms::ComboBox *district)
{
    block->clear();
    try {
        forms::fillCombo(block, blocksOfDistrict(district->text()));
    } catch (const db::Error &) {
    }
}

void refillList(forms::ListView *list, const std::function<QList<QStringList>()> &rows)
{
    try {
        list->setRows(rows());
    } catch (const db::Error &) {
        list->clear();
    }
}

} // namespace seats_members
