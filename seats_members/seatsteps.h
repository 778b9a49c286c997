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
// Empties the block box and lists the blocks of the district named in the district box; a read
// that fails is told and leaves the box empty.
void refillBlocks(forms::ComboBox *block, const forms::ComboBox *district);

} // namespace seats_members
