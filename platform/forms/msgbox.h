// Message boxes: MsgBox(text, buttons, title). The title defaults to the application's title
// "Kestavo". Tests script the answers: scriptMessageBoxes(true) records every message instead
// of showing it and answers from a queue (OK when the queue is empty).
#pragma once

#include <QList>
#include <QString>

namespace forms {

enum MsgBoxButtons { vbOKOnly = 0, vbOKCancel = 1 };
enum MsgBoxAnswer { vbOK = 1, vbCancel = 2 };

inline constexpr const char *kAppTitle = "Kestavo";

MsgBoxAnswer MsgBox(const QString &text, MsgBoxButtons buttons = vbOKOnly,
                    const QString &title = QString());

// A read that failed (a list, a look-up, the rows of a print): tells the clerk what could not be
// read and why, in one message. what: "The polling places of the ward", "The voters found";
// why: the database layer's message (db::Error::message()). One message per clerk's action: the
// reads that fail after it, until the clerk next presses a key or clicks, fail for the same
// reason and are not told again.
void tellReadFailed(const QString &what, const QString &why);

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
void clearShownMessages(); // also drops queued answers

} // namespace forms
