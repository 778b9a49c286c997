// Input as a clerk's arrives: through the window system to the top-level window, which hands it
// on to the widget under the mouse or in the focus (QTest's widget overloads send it to the
// widget alone, after the focus has moved).
#pragma once

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

// A click on w at `at` (its middle when null), delivered to its top-level window.
inline void clickAsDelivered(QWidget *w, QPoint at = {})
{
    QWindow *top = w->window()->windowHandle();
    if (at.isNull())
        at = w->rect().center();
    QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFromGlobal(w->mapToGlobal(at)));
}

// A turn of the wheel by one notch over the middle of w (down: towards the later items of a
// list), delivered to its top-level window, which hands it to the widget under the mouse and,
// while none takes it, on to the widgets that hold it.
inline void wheelAsDelivered(QWidget *w, bool down = true)
{
    QWindow *top = w->window()->windowHandle();
    const QPointF global = w->mapToGlobal(QPointF(w->rect().center()));
    QWheelEvent wheel(top->mapFromGlobal(global), global, {}, {0, down ? -120 : 120}, Qt::NoButton,
                      {}, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel); // as the window system's (sendEvent's is not)
    qApp->notify(top, &wheel);
}
