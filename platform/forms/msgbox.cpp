#include "platform/forms/msgbox.h"

#include "platform/db/db.h"
#include "platform/db/serverfaults.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>

#include <optional>
#include <utility>

namespace forms {

namespace {
bool s_scripted = false;
QQueue<MsgBoxAnswer> s_answers;
QList<ShownMessage> s_shown;
int s_count = 0;
// Told in the clerk's present action: a read that failed, anything about the server.
bool s_readFailureTold = false;
bool s_serverTold = false;
QString s_saved; // what a stored save stored (AfterSave), "" outside one
quint64 s_action = 0;
// The window the latest message box came from, which gets its focus back when it closes.
QPointer<QWidget> s_owner;

// One input event as its deliveries show it. The window system hands a click to the top-level
// window, which passes a copy to the widget under the mouse; a key comes first as a shortcut
// override, then as the key press, each to the window and then to the focus widget. The copies
// keep the event's time, its key or button and its place on the screen; an event without a time
// is known by its address.
struct InputEvent
{
    QEvent::Type kind = QEvent::None; // a shortcut override is the key press's first stage
    int stage = 0;
    quint64 timestamp = 0;
    const QEvent *untimed = nullptr;
    int keyOrButton = 0;
    quint32 scanCode = 0;
    Qt::KeyboardModifiers modifiers;
    QPoint where;
    QPoint turned;

    explicit InputEvent(const QInputEvent &e)
        : kind(e.type() == QEvent::ShortcutOverride ? QEvent::KeyPress : e.type()),
          stage(e.type() == QEvent::ShortcutOverride ? 0 : 1), timestamp(e.timestamp()),
          untimed(e.timestamp() == 0 ? &e : nullptr), modifiers(e.modifiers())
    {
        if (const auto *k = dynamic_cast<const QKeyEvent *>(&e)) {
            keyOrButton = k->key();
            scanCode = k->nativeScanCode();
        } else if (const auto *m = dynamic_cast<const QMouseEvent *>(&e)) {
            keyOrButton = m->button();
            where = m->globalPosition().toPoint();
        } else if (const auto *w = dynamic_cast<const QWheelEvent *>(&e)) {
            where = w->globalPosition().toPoint();
            turned = w->angleDelta();
        }
    }
    // Is `later` a later delivery of this event (never an earlier stage of it)?
    bool deliversAgain(const InputEvent &later) const
    {
        return later.kind == kind && later.stage >= stage && later.timestamp == timestamp &&
               later.untimed == untimed && later.keyOrButton == keyOrButton &&
               later.scanCode == scanCode && later.modifiers == modifiers && later.where == where &&
               later.turned == turned;
    }
};

// A key press, a click or a turn of the wheel of the clerk's (not one answering a message box)
// begins an action, once however many deliveries of it the filter sees: the focus moves between
// the window's and the widget's turn of a click, and the read the box does as the clerk comes to
// it falls in the same action as the read its drop-down asks for. Only what the window system
// delivers is the clerk's: a key a handler replaced, sent by code, is not another one. A release
// ends the event, so that the next press is new also within the same millisecond.
class ActionWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        const bool begins = type == QEvent::ShortcutOverride || type == QEvent::KeyPress ||
                            type == QEvent::MouseButtonPress || type == QEvent::Wheel;
        const bool ends = type == QEvent::KeyRelease || type == QEvent::MouseButtonRelease;
        if ((!begins && !ends) || !event->spontaneous())
            return false;
        const auto *w = qobject_cast<QWidget *>(watched);
        if (qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) ||
            (w && qobject_cast<QMessageBox *>(w->window())))
            return false;
        if (ends) {
            m_present.reset();
            return false;
        }
        const InputEvent input(*static_cast<QInputEvent *>(event));
        const bool again = m_present && m_present->deliversAgain(input);
        m_present = input;
        if (!again)
            beginAction();
        return false;
    }

private:
    std::optional<InputEvent> m_present; // the event whose action is the present one
};

// Watches from the application's start, so that the first action after a failed connect
// connects again.
void watchActions()
{
    QCoreApplication *app = QCoreApplication::instance(); // not yet (or never) a QApplication
    app->installEventFilter(new ActionWatch(app));
}
Q_COREAPP_STARTUP_FUNCTION(watchActions)
} // namespace

void beginAction()
{
    ++s_action;
    s_readFailureTold = false;
    s_serverTold = false;
    db::beginAction();
}

quint64 actionNumber()
{
    return s_action;
}

int messagesShown()
{
    return s_count;
}

MsgBoxAnswer MsgBox(const QString &text, MsgBoxButtons buttons, const QString &title)
{
    // The server away is told once in an action, whatever else told it (a read, a save).
    if (buttons == vbOKOnly && db::tellsServerAway(text) && s_serverTold)
        return vbOK;
    if (db::tellsOfServer(text))
        s_serverTold = true;
    const QString caption = title.isEmpty() ? QString::fromLatin1(kAppTitle) : title;
    ++s_count;
    if (s_scripted) {
        s_shown.append({text, caption, buttons});
        if (s_answers.isEmpty())
            return vbOK;
        const MsgBoxAnswer a = s_answers.dequeue();
        return (buttons & vbOKCancel) == 0 ? vbOK : a;
    }
    // A message right after another (a question, then what was done) comes while the window of
    // the first is still waiting for its activation: it is that window's too.
    const QPointer<QWidget> owner =
        QApplication::activeWindow() ? QApplication::activeWindow() : s_owner.data();
    s_owner = owner;
    const bool okCancel = (buttons & vbOKCancel) != 0;
    QMessageBox box(QMessageBox::NoIcon, caption, text,
                    okCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setDefaultButton(okCancel && (buttons & vbDefaultButton2) != 0 ? QMessageBox::Cancel
                                                                       : QMessageBox::Ok);
    // Wide enough for the title bar to show the title, also beside a short text.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const int titleWidth = box.fontMetrics().horizontalAdvance(
            caption + QStringLiteral(" \u2014 ") + QApplication::applicationDisplayName());
        grid->addItem(
            new QSpacerItem(titleWidth + 120, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
    const auto r = box.exec();
    // The window the message came from gets its focus back, also where the window manager does
    // not give it back by itself. The request is answered when the event loop runs again, after
    // the code that showed the message has chosen where the focus goes.
    if (owner && owner->isVisible() && !owner->isActiveWindow())
        owner->activateWindow();
    return r == QMessageBox::Cancel ? vbCancel : vbOK;
}

void tellReadFailed(const QString &what, const QString &why)
{
    if (s_readFailureTold)
        return;
    s_readFailureTold = true;
    if (s_saved.isEmpty()) {
        MsgBox(QStringLiteral("%1 could not be read. %2").arg(what, why));
        return;
    }
    // The database layer tells a read outside a save that nothing was changed; after a save
    // that stood, that is not so.
    QString reason = why;
    reason.remove(QStringLiteral(" Nothing was changed."));
    MsgBox(QStringLiteral("%1. %2 could not be read. %3").arg(s_saved, what, reason));
}

AfterSave::AfterSave(const QString &saved) : m_outer(std::exchange(s_saved, saved)) {}

AfterSave::~AfterSave()
{
    s_saved = m_outer;
}

void scriptMessageBoxes(bool on)
{
    s_scripted = on;
}

bool messageBoxesScripted()
{
    return s_scripted;
}

void queueAnswer(MsgBoxAnswer answer)
{
    s_answers.enqueue(answer);
}

QList<ShownMessage> shownMessages()
{
    return s_shown;
}

QStringList shownTexts()
{
    QStringList out;
    for (const ShownMessage &m : s_shown)
        out.append(m.text);
    return out;
}

void clearShownMessages()
{
    s_shown.clear();
    s_answers.clear();
    beginAction();
}

} // namespace forms
