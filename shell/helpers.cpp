#include "shell/helpers.h"

#include "platform/db/db.h"
#include "shell/filters.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QScrollArea>

#include <cmath>

namespace shell {

void fitform(forms::Form *window)
{
    QWidget *fm = window->findChild<QWidget *>(QStringLiteral("fmMain"));
    if (!fm)
        return;
    // The window first takes its size (which fits it again through its resize handler).
    if (QWidget *outer = window->hostWindow();
        outer && forms::host() && window->subWindow() &&
        (outer->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) == 0) {
        const QSize inner = forms::host()->viewport()->size();
        outer->setGeometry(1, 1, inner.width(), inner.height());
    }
    // A frame larger than the window scrolls inside it (once it has, it stays in its scroll
    // area, which centres it again when the window grows), and the box that has the focus is
    // scrolled into view, so that nothing typed into goes unseen.
    auto *area = window->findChild<QScrollArea *>(QStringLiteral("fmMainScroll"),
                                                  Qt::FindDirectChildrenOnly);
    if (!area && !window->isVisible()) {
        // Not on screen yet: its size is not settled; fit it again once it is shown.
        QMetaObject::invokeMethod(
            window,
            [w = QPointer<forms::Form>(window)] {
                if (w && w->isVisible())
                    fitform(w);
            },
            Qt::QueuedConnection);
    }
    if (!area && window->isVisible() &&
        (fm->width() > window->width() || fm->height() > window->height())) {
        // Moving the frame takes the focus from its box: it is given back.
        QPointer<QWidget> focused = QApplication::focusWidget();
        if (focused && !fm->isAncestorOf(focused))
            focused = nullptr;
        area = new QScrollArea(window);
        area->setObjectName(QStringLiteral("fmMainScroll"));
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);
        area->setAlignment(Qt::AlignCenter);
        area->setWidget(fm);
        QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget *, QWidget *now) {
            if (now && area->widget() && area->widget()->isAncestorOf(now))
                area->ensureWidgetVisible(now, 10, 10);
        });
        area->show();
        if (focused) {
            focused->setFocus(Qt::OtherFocusReason);
            area->ensureWidgetVisible(focused, 10, 10);
        }
    }
    if (area)
        area->setGeometry(window->rect());
    else
        fm->move(int(std::floor((window->width() - fm->width()) / 2.0)),
                 int(std::floor((window->height() - fm->height()) / 2.0)));
}

void numfilter(forms::TextBox *box)
{
    const QString text = box->text();
    if (text.isEmpty())
        return;
    int p = box->selStart();
    QString kept;
    bool point = false;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            kept.append(c);
        } else if (c == QLatin1Char('.') && !point) {
            kept.append(c);
            point = true;
        } else {
            --p;
        }
    }
    box->setText(kept);
    box->setSelStart(qMax(0, p));
}

bool saveRecord(forms::Form *window, const std::function<void()> &write, const QString &saved,
                const std::function<void(const db::ChangedSinceRead &)> &changed)
{
    try {
        db::rerunOnConflict(write);
    } catch (const db::ChangedSinceRead &e) {
        if (changed)
            changed(e);
        else
            forms::MsgBox(e.deleted() ? recordDeletedText() : recordChangedText());
        return false;
    } catch (const db::OutcomeUnknownError &e) {
        forms::MsgBox(e.message()); // it may have been stored: the clerk looks before again
        return false;
    } catch (const db::Error &e) {
        forms::tellRefusal(QStringLiteral("Record not saved: ") + e.message(), e);
        return false;
    }
    window->entriesStored();
    forms::MsgBox(saved);
    return true;
}

QString recordChangedText()
{
    return QStringLiteral("This record was changed on another workstation since it was read. "
                          "Nothing was saved. It is shown now as stored.");
}

QString recordDeletedText()
{
    return QStringLiteral("This record was deleted on another workstation since it was read. "
                          "Nothing was saved.");
}

bool changeAsRead(const std::function<void()> &write,
                  const std::function<void(const QList<QVariantList> &rowsNow)> &showNow)
{
    try {
        write();
    } catch (const db::ChangedSinceRead &e) {
        showNow(e.rowsNow());
        forms::MsgBox(e.deleted() ? recordDeletedText() : recordChangedText());
        return false;
    }
    return true;
}

bool storedUnlessTaken(const std::function<void()> &write, const std::function<void()> &taken)
{
    try {
        write();
    } catch (const db::DuplicateKeyError &) {
        taken();
        return false;
    }
    return true;
}

void openingQuotesIn(forms::TextBox *box)
{
    const QString filtered = openingQuotes(box->text());
    if (filtered != box->text())
        box->setText(filtered);
}

} // namespace shell
