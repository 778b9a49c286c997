// Window helpers that the work windows call from their own handlers.
#pragma once

#include "platform/forms/forms.h"

#include <functional>

namespace shell {

// From Form_Resize: centres the window's content frame fmMain in it; a window in normal state is
// also placed at (1, 1) with the main window's inner size (the MDI area). A frame larger than
// the window is put in a scroll area that fills the window and keeps the focused box in view
// (positions are rounded down to whole pixels).
void fitform(forms::Form *window);

// From a numeric box's Change: keeps only digits and the first "."; the caret moves left by the
// number of characters dropped (never below 0).
void numfilter(forms::TextBox *box);

// Runs the write of a save (again, when the server gave it up for another workstation's save):
// a refusal (db::Error) says "Record not saved: " and the database's reason and gives false (the
// boxes keep what was typed; a refusal of a box's figure puts the clerk in that box); a save whose
// outcome the server could not be asked about says that it may have been saved, and gives false; a
// stored write says `saved` and gives true.
bool saveRecord(const std::function<void()> &write,
                const QString &saved = QStringLiteral("Record Saved"));

// From a free-text box's LostFocus: every apostrophe becomes the opening typographic quote; the
// text is set again only when that changes it.
void openingQuotesIn(forms::TextBox *box);

} // namespace shell
