// List fills shared by the geography windows.
#pragma once

#include "forms.h"

#include <optional>

namespace geography {

// Empties the combo box (and its choice) and adds the names in order.
void fillCombo(forms::ComboBox *box, const QStringList &names);
// Empties the list view and fills it with the rows of the statement, one cell per column.
void fillList(forms::ListView *list, const QString &sql);

} // namespace geography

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
