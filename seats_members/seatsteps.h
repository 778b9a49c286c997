// Steps the two seat windows share: the fills of their load, the block list of the chosen
// district and the save with its message.
#pragma once

#include "platform/forms/forms.h"

#include <functional>

namespace seats_members {

// The load fills: the years, the reserved categories into each category box, the districts.
// Each fill stands alone: one that fails leaves its box empty (and says why), the others go on.
void fillSeatBoxes(forms::ComboBox *year, const QList<forms::ComboBox *> &categories,
                   forms::ComboBox *district);
// Empties the block box and lists the blocks of the district named in the district box. These
// two run when a box gets the focus or after a save: a failed statement leaves the box or list
// empty without a message (one would take the focus from the box).
void refillBlocks(forms::ComboBox *block, const forms::ComboBox *district);
// Fills the list with the rows given.
void refillList(forms::ListView *list, const std::function<QList<QStringList>()> &rows);

} // namespace seats_members
