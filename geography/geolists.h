// Choice checks shared by the geography windows.
#pragma once

#include "platform/forms/forms.h"

#include <optional>

namespace geography {

// Choice checks of a save. Each gives the code of the unit named in the box; when the box is
// blank or names no such unit it says so, puts the focus on the box and gives no value, so that
// nothing is filed under a code found earlier.
std::optional<int> chosenDistrictCode(forms::ComboBox *box);
std::optional<int> chosenBlockCode(forms::ComboBox *box, int dcd);
std::optional<int> chosenUrbanTahsilCode(forms::ComboBox *box, int dcd);
// A name typed for a new unit: false (with the message, the focus on the box) when blank.
bool nameGiven(forms::TextBox *box, const QString &blankMessage);

} // namespace geography
