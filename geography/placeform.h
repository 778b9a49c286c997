// Steps the polling-place windows share: the list of every place (highest code first), the
// apostrophe filter of their free-text boxes, the blank checks of a save and the
// modify-or-delete prompt.
#pragma once

#include "forms.h"

#include <QList>
#include <utility>

namespace geography {

// Fills the list with every row of the statement; each list row takes the statement's columns
// in the order given (the first becomes the row's own text).
void fillPlaceList(forms::ListView *list, const QString &sql, const QList<int> &columns);

// The filter run when a free-text box of a polling-place window loses the focus: every
// apostrophe becomes the opening typographic quote.
void openingQuotesIn(forms::TextBox *box);

// Checks the boxes in order; at the first whose text is empty shows its message, focuses it and
// returns false. Blanks count as text.
bool noneBlank(const QList<std::pair<QWidget *, QString>> &boxes);

// "Do you want to Modify Or Delete the record of No.=" and the code, with OK and Cancel.
bool askModifyOrDelete(const QString &code);

// The message of Modify and Delete when no row of the list is chosen.
QString noPlaceChosenText();

} // namespace geography
