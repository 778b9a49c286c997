// Window helpers that the work windows call from their own handlers.
#pragma once

#include "platform/forms/forms.h"

#include <QList>
#include <QVariantList>

#include <functional>

namespace db {
class ChangedSinceRead;
}

namespace shell {

// From Form_Resize: centres the window's content frame fmMain in it; a window in normal state is
// also placed at (1, 1) with the main window's inner size (the MDI area). A frame larger than
// the window is put in a scroll area that fills the window and keeps the focused box in view
// (positions are rounded down to whole pixels).
void fitform(forms::Form *window);

// From a numeric box's Change: keeps only digits and the first "."; the caret moves left by the
// number of characters dropped (never below 0).
void numfilter(forms::TextBox *box);

// Runs the write of window's save (again, when the server gave it up for another workstation's
// save): a refusal (db::Error) says "Record not saved: " and the database's reason and gives false
// (the boxes keep what was typed; a refusal of a box's figure puts the clerk in that box); a save
// whose outcome the server could not be asked about says that it may have been saved, and gives
// false; a stored write counts what the window's boxes hold as saved (entriesStored), says `saved`
// and gives true. A write refused because another workstation changed or deleted the record since
// it was read (db::ChangedSinceRead) goes to `changed`, which tells the clerk and shows the stored
// record; without one it is told in the words below.
bool saveRecord(forms::Form *window, const std::function<void()> &write,
                const QString &saved = QStringLiteral("Record Saved"),
                const std::function<void(const db::ChangedSinceRead &)> &changed = {});

// What a save says when the record it would change was changed on another workstation since it
// was read (the window then shows it as stored), or deleted there.
QString recordChangedText();
QString recordDeletedText();

// Runs a change or a delete of a record as it was read (write throws db::ChangedSinceRead when
// another workstation changed or deleted it since); gives whether it was written. Refused so:
// `showNow` puts the record as stored now into the boxes (rowsNow empty: it is gone), and the
// clerk is told in the words above.
bool changeAsRead(const std::function<void()> &write,
                  const std::function<void(const QList<QVariantList> &rowsNow)> &showNow);

// Runs the write of a save whose window looked first for its unique key (a code, a name) and
// found it free. Another workstation that stored the same key since makes the database refuse
// the write (db::DuplicateKeyError): nothing is stored, `taken` tells the clerk in the words of
// the window's own check and puts them where that check does, and false comes back.
bool storedUnlessTaken(const std::function<void()> &write, const std::function<void()> &taken);

// From a free-text box's LostFocus: every apostrophe becomes the opening typographic quote; the
// text is set again only when that changes it.
void openingQuotesIn(forms::TextBox *box);

} // namespace shell
