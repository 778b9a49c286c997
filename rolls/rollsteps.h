// Steps the roll windows share: the list headers, the apostrophe filter of the name boxes and
// the age rule run when the age box is left.
#pragma once

#include "platform/forms/forms.h"
#include "rolls/voterrules.h"

namespace rural_roll {

// The headers of the voters' list: cd, sno, vno, add_hno, nm, fh_nm, sex, age (glyph-encoded),
// and with the mark an empty header over del.
QStringList voterListHeaders(bool withMark);

// Widens each column of the list that is narrower than its header text, so that no header is
// cut off (the list scrolls sideways instead).
void fitColumnsToHeaders(forms::ListView *list);

// Every apostrophe in the box becomes the closing typographic quote (names hold none).
void closingQuotesIn(forms::TextBox *box);

// The age rule: an age the rule refuses (an empty box too) is said (with the rural roll's
// message unless another is given), the box emptied and the focus put back. Returns whether the
// age was accepted.
bool checkAge(forms::TextBox *box, const QString &message = kAgeMessage);

} // namespace rural_roll
