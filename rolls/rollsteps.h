// Steps the roll windows share: the captioned boxes, the list headers, the apostrophe filter of
// the name boxes, the age rule run when the age box is left, and the messages of the serials.
#pragma once

#include "platform/forms/forms.h"
#include "rolls/voterrules.h"

namespace rural_roll {

// A caption in the Kruti font at (x, y + 2), labelWidth wide, and right of it at
// (x + labelWidth, y) a Kruti text box boxWidth wide taking at most maxLength characters.
forms::TextBox *captionedBox(QWidget *parent, const QString &labelName, const QString &caption,
                             const QString &boxName, int x, int y, int labelWidth, int boxWidth,
                             int maxLength);
// The same with a pick-only Kruti list in place of the text box.
forms::ComboBox *captionedList(QWidget *parent, const QString &labelName, const QString &caption,
                               const QString &boxName, int x, int y, int labelWidth, int boxWidth);

// The heading of a roll window: centred, 960 wide, in the Kruti font at 18 points.
forms::Label *rollTitle(QWidget *parent, const QString &name, const QString &text, int x, int y);
// The heading of the rural roll's entry windows (glyph-encoded).
inline const QString kRuralRollTitle = QStringLiteral("f=Lrjh; iapk;r fuokZpd ukekoyh");

// Empties the sex box and adds the two sex words in their order.
void fillSexes(forms::ComboBox *box);

// Whether at most one row of the list is ticked; more are said, asking to clear the ticks.
bool atMostOneTicked(forms::ListView *list);

// A voter deleted or renumbered (by another window or user) since the list was filled.
inline const QString kNoLongerStored = QStringLiteral("This voter is no longer stored.");
// A typed serial number outside 1 to next, the place's next serial number.
QString serialRangeMessage(int next);
// A new voter's serial number that is not next, the place's next serial number.
QString nextSerialMessage(int next);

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
