#include "platform/forms/msgbox.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>

namespace forms {

namespace {
bool s_scripted = false;
QQueue<MsgBoxAnswer> s_answers;
QList<ShownMessage> s_shown;
int s_count = 0;
} // namespace

int messagesShown()
{
    return s_count;
}

MsgBoxAnswer MsgBox(const QString &text, MsgBoxButtons buttons, const QString &title)
{
    const QString caption = title.isEmpty() ? QString::fromLatin1(kAppTitle) : title;
    ++s_count;
    if (s_scripted) {
        s_shown.append({text, caption, buttons});
        if (s_answers.isEmpty())
            return vbOK;
        const MsgBoxAnswer a = s_answers.dequeue();
        return buttons == vbOKOnly ? vbOK : a;
    }
    const QPointer<QWidget> owner = QApplication::activeWindow();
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
    MsgBox(QStringLiteral("%1 could not be read. %2").arg(what, why));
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
}

} // namespace forms
