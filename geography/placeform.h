// Steps the polling-place windows share: the blank checks of a save, the modify-or-delete prompt
// and the ward number rule.
#pragma once

#include "platform/forms/forms.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace geography {

// Checks the boxes in order; at the first whose text is empty or only blanks (which the
// database compares equal to empty) shows its message, focuses it and returns false.
bool noneBlank(const QList<std::pair<QWidget *, QString>> &boxes);

// "Do you want to Modify Or Delete the record of No.=" and the code, with OK and Cancel.
bool askModifyOrDelete(const QString &code);

// Delete and Modify act on the row chosen by double-click. With none chosen they say so and
// return false.
bool requireChosenRow(const QString &chosenCode);

// Is the text a whole number (optional sign, digits, blanks around), of any size?
bool isWholeNumberText(const QString &text);
// A ward number: a whole number (optional sign, digits, blanks around) that fits 32 bits.
std::optional<int> wardNumber(const QString &text);
// Why a text is no ward number ("" when it is one): it is not a whole number, or it is one too
// large (or too small) to be stored, quoted as typed.
QString wardRefusal(const QString &text);

} // namespace geography
