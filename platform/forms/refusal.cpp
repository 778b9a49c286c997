/*
 * Tells a refusal and then puts the clerk into the box it names. nameInMessages marks a box with a
 * dynamic property, boxNamed looks for that mark among a window's descendants, and tellRefusal
 * searches the clerk's present window this way.
 */
#include "platform/forms/refusal.h"

#include "platform/db/dberror.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/msgbox.h"

#include <QApplication>
#include <QMdiArea>
#include <QPointer>

namespace forms {

namespace {

const char *const kProperty = "nameInMessages";

// The window the clerk is in: the one that holds Qt's focus, else the active window.
const Form *clerksWindow()
{
    QWidget *w =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    // Focus on the main window itself does not tell which subwindow is in use, so the search
    // starts from the active subwindow's content.
    if (auto *area = host(); area && w == area->window() && area->activeSubWindow())
        w = area->activeSubWindow()->widget();
    for (; w; w = w->parentWidget())
        if (auto *f = qobject_cast<Form *>(w))
            return f;
    return nullptr;
}

} // namespace

void nameInMessages(QWidget *box, const QString &name)
{
    box->setProperty(kProperty, name);
}

QWidget *boxNamed(const Form *f, const QString &name)
{
    if (!f)
        return nullptr;
    for (QWidget *w : f->findChildren<QWidget *>())
        if (w->property(kProperty).toString() == name)
            return w;
    return nullptr;
}

void tellRefusal(const QString &text, const db::MessageError &refused)
{
    const auto *named = dynamic_cast<const db::BoxRefusal *>(&refused);
    // The box is looked up before the message box takes the focus that clerksWindow reads. The
    // QPointer turns null if the box is destroyed while the message is open.
    const QPointer<QWidget> box = named ? boxNamed(clerksWindow(), named->box()) : nullptr;
    MsgBox(text);
    if (box)
        setFocus(box);
}

} // namespace forms
