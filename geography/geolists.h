// List fills shared by the geography windows.
#pragma once

#include "forms.h"

namespace geography {

// Empties the combo box (and its choice) and adds the names in order.
void fillCombo(forms::ComboBox *box, const QStringList &names);
// Empties the list view and fills it with the rows of the statement, one cell per column.
void fillList(forms::ListView *list, const QString &sql);

} // namespace geography
