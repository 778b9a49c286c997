// Refusals that name a box ("Record not saved: Box 2: \"x\" is not a number."): once the clerk
// has answered the message, the clerk is in the box it names, so that what is typed next goes
// there and Enter does not run the refused step again from its button.
#pragma once

#include "platform/db/messageerror.h"

#include <QString>

class QWidget;

namespace forms {

class Form;

// The name the messages of a window give one of its boxes ("Box 2", "Age"), as the rules that
// refuse what it holds name it (db::BoxRefusal::box()).
void nameInMessages(QWidget *box, const QString &name);
// The box of window f that the messages give that name, or nullptr.
QWidget *boxNamed(const Form *f, const QString &name);

// Tells a refusal: text in a message box; when the error refuses what a box holds
// (db::BoxRefusal) and the window the clerk is in names a box so, the clerk is then put in that
// box (forms::setFocus). Every handler's error comes here (guard), and so does a save's.
void tellRefusal(const QString &text, const db::MessageError &refused);

} // namespace forms
