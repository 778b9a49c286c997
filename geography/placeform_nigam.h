// Steps shared by the polling-place windows: the required-box checks, the modify-or-delete
// prompt, the entry and row button modes, the apostrophe filter of the free-text boxes and the
// ward number rule.
#pragma once

#include "forms.h"

#include <QList>
#include <QString>

#include <optional>

namespace geography {

// A box that must not be blank, with the message that says so.
struct RequiredBox
{
    QWidget *box;
    QString text;
    QString message;
};
// Checks the boxes in order: at the first blank one (empty or only blanks) shows its message,
// puts the focus in it and returns false.
bool checkRequired(const QList<RequiredBox> &boxes);

// The prompt shown when a row of the place list is double-clicked; true for OK.
bool askModifyOrDelete(const QString &code);

// Entry mode (Save and Search usable) or row mode (Delete and Modify usable).
void setRowMode(forms::CommandButton *save, forms::CommandButton *search, forms::CommandButton *del,
                forms::CommandButton *modify, bool rowMode);

// Delete and Modify act on the row chosen by double-click. With none chosen they say so and
// return false.
bool requireChosenRow(const QString &chosenCode);

// The apostrophe filter of the place windows' free-text boxes: ' becomes “ (U+201C).
void filterOpeningQuotes(forms::TextBox *box);

// A ward number: a whole number (optional sign, digits, blanks around) that fits 32 bits.
std::optional<int> wardNumber(const QString &text);

} // namespace geography
