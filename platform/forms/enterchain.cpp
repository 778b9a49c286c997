/*
 * Links the controls by Enter actions in list order; forms::setFocus ignores a form's disabled or
 * hidden control, so Enter does not skip past one.
 */
#include "platform/forms/enterchain.h"

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <QPointer>

namespace forms {

void enterChain(const QList<QWidget *> &controls, std::function<void()> atEnd)
{
    for (int i = 0; i < controls.size(); ++i) {
        Control *c = controlOf(controls[i]);
        if (!c)
            continue;
        if (i + 1 < controls.size()) {
            // Weak pointer, since the action may outlive the next widget.
            QPointer<QWidget> next = controls[i + 1];
            c->setEnterAction([next] {
                if (next)
                    forms::setFocus(next, Qt::TabFocusReason);
            });
        } else {
            // An empty atEnd becomes a no-op, because calling an empty std::function throws.
            c->setEnterAction(atEnd ? atEnd : [] {});
        }
    }
}

} // namespace forms
