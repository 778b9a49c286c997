#include "platform/forms/msgbox.h"

#include "platform/db/db.h"
#include "platform/db/serverfaults.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>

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

// A key press, a click or a turn of the wheel of the clerk's (not one answering a message box)
// begins an action.
class ActionWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::Wheel)
            return false;
        const auto *w = qobject_cast<QWidget *>(watched);
        if (!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) &&
            !(w && qobject_cast<QMessageBox *>(w->window())))
            beginAction();
        return false;
    }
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
        return buttons == vbOKOnly ? vbOK : a;
    }
    // A message right after another (a question, then what was done) comes while the window of
    // the first is still waiting for its activation: it is that window's too.
    const QPointer<QWidget> owner =
        QApplication::activeWindow() ? QApplication::activeWindow() : s_owner.data();
    s_owner = owner;
    QMessageBox box(QMessageBox::NoIcon, caption, text,
                    buttons == vbOKCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                    owner);
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setDefaultButton(QMessageBox::Ok);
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
