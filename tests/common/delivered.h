// Input as a clerk's arrives: through the window system to the top-level window, which hands it
// on to the widget under the mouse or in the focus (QTest's widget overloads send it to the
// widget alone, after the focus has moved).
#pragma once

#include <QTest>
#include <QWidget>
#include <QWindow>

// A click on w at `at` (its middle when null), delivered to its top-level window.
inline void clickAsDelivered(QWidget *w, QPoint at = {})
{
    QWindow *top = w->window()->windowHandle();
    if (at.isNull())
        at = w->rect().center();
    QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFromGlobal(w->mapToGlobal(at)));
}
