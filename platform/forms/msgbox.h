// Message boxes: MsgBox(text, buttons, title). The title defaults to the application's title
// "Kestavo". Tests script the answers: scriptMessageBoxes(true) records every message instead
// of showing it and answers from a queue (OK when the queue is empty).
#pragma once

#include <QList>
#include <QString>

namespace forms {

enum MsgBoxButtons { vbOKOnly = 0, vbOKCancel = 1, vbDefaultButton2 = 256 };
enum MsgBoxAnswer { vbOK = 1, vbCancel = 2 };
// vbOKCancel | vbDefaultButton2: Cancel is the default button (Enter answers Cancel).
constexpr MsgBoxButtons operator|(MsgBoxButtons a, MsgBoxButtons b)
{
    return MsgBoxButtons(int(a) | int(b));
}

inline constexpr const char *kAppTitle = "Kestavo";

MsgBoxAnswer MsgBox(const QString &text, MsgBoxButtons buttons = vbOKOnly,
                    const QString &title = QString());

// A read that failed (a list, a look-up, the rows of a print): tells the clerk what could not be
// read and why, in one message. what: "The polling places of the ward", "The voters found";
// why: the database layer's message (db::Error::message()). One message per clerk's action: the
// reads that fail after it, until the clerk's next action, fail for the same reason and are not
// told again.
void tellReadFailed(const QString &what, const QString &why);

// One clerk's action begins: a key press, a click or a turn of the wheel (not one answering a
// message box), a menu item, a window opening, a list asked to read on. Within an action the clerk
// is told once that the server cannot be reached or does not answer (MsgBox leaves a later such
// message unshown, also after another message about the server), and once of a read that failed;
// the database layer fails the action's statements at once after its connect failed
// (db::beginAction). Keys, clicks and the wheel that the window system delivers begin one by
// themselves, each once however many filters see it (the top-level window's, the widget's).
void beginAction();
// The clerk's present action, counted by beginAction (a read kept by a list knows the action it
// failed in).
quint64 actionNumber();

// While it lives, the reads that run are those that follow a stored save (the next serial
// number, the list refreshed): one that fails is told as what it is, the save first ("The voter
// was saved. The voters of the polling place could not be read. ..."), without the read's own
// "Nothing was changed", which would be untrue.
class AfterSave
{
public:
    explicit AfterSave(const QString &saved);
    ~AfterSave();
    AfterSave(const AfterSave &) = delete;
    AfterSave &operator=(const AfterSave &) = delete;

private:
    QString m_outer;
};

// How many messages have been shown (or answered by script) in this run.
int messagesShown();

// Scripted answerer (tests).
struct ShownMessage
{
    QString text;
    QString title;
    MsgBoxButtons buttons;
};
void scriptMessageBoxes(bool on); // on: record and answer instead of showing
bool messageBoxesScripted();
void queueAnswer(MsgBoxAnswer answer); // the answer to the next message box
QList<ShownMessage> shownMessages();   // every message since the last clear, in order
QStringList shownTexts();
void clearShownMessages(); // also drops queued answers and begins an action

} // namespace forms
