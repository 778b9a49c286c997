// The faults a database server reports through its ODBC driver, told in words for the clerk.
// Statements carry the server's SQLSTATE; the connection's own calls give only the driver's
// error number and the server's text, so those are read too (the server's messages in English,
// its default).
#pragma once

#include <QSqlError>
#include <QString>

namespace db {

inline constexpr const char *kUnreachableMessage =
    "The database server cannot be reached: check that it is running and that this computer "
    "is on the office network, then try again.";
inline constexpr const char *kConnectionLostMessage =
    "The connection to the database server was lost: the change was not saved. Try again "
    "(the program connects afresh).";
// The server's answer to a save's commit never came and whether it stored the save could not be
// learnt (the server is still away, or the earlier session could not be ended).
inline constexpr const char *kMaybeSavedMessage =
    "The connection to the database server was lost while the change was being saved: it may "
    "have been saved. Look at the list for it before saving it again.";
inline constexpr const char *kNoAnswerMessage =
    "The database server does not answer: nothing was saved. Check that it is running and "
    "that this computer is on the office network, then try again (the program connects "
    "afresh).";
// The same faults met by a read (a list, a look-up, a print's rows): nothing was changed. The
// window that read names what could not be read (forms::tellReadFailed).
inline constexpr const char *kNoAnswerReadMessage =
    "The database server does not answer. Nothing was changed. Check that it is running and "
    "that this computer is on the office network, then try again (the program connects "
    "afresh).";
inline constexpr const char *kConnectionLostReadMessage =
    "The connection to the database server was lost. Nothing was changed. Try again (the "
    "program connects afresh).";
inline constexpr const char *kNoAnswerAtCommitMessage =
    "The database server did not answer when the change was sent to be stored: it may have "
    "been saved. Look the record up before entering it again.";
// A call made while the program waits for the server's answer to another (from a timer or a
// handler that runs during the wait): it was not sent, and the waiting one goes on untouched.
inline constexpr const char *kStillWaitingMessage =
    "The program is still waiting for the database server's answer to an earlier request: "
    "nothing was done. Try again in a moment.";
inline constexpr const char *kConflictMessage =
    "Another workstation is saving the same records: the change was not saved. Try again.";

enum class ServerFault {
    Unreachable,    // the connection cannot be opened
    ConnectionLost, // the server or the network ended the session
    NoAnswer,       // the server did not answer a call in time: the connection was given up
    Conflict,       // a deadlock or a serialization failure with another workstation's save
    TooLong,        // a text longer than its column
    DuplicateKey,   // a second row under a unique key
    Busy,           // a lock another save holds was not granted within the wait
    StillWaiting,   // not sent: another call of the connection is still waited for
    Other,
};

ServerFault serverFault(const QSqlError &e);
// Does a message say that the server cannot be reached or does not answer (alone, or after
// what could not be read or saved)? One clerk's action is told so once.
bool tellsServerAway(const QString &message);
// Does a message tell the clerk of the server at all: away, the connection lost, a save whose
// outcome was looked up or could not be learnt?
bool tellsOfServer(const QString &message);
// The server's own primary message: without its severity ("ERROR:"), its detail and hint
// lines, the driver's additions and bracketed driver names.
QString serverPrimaryMessage(const QSqlError &e);
// What the clerk is told. read: the call was a read outside a save, which changes nothing: a
// server that does not answer or a lost connection is told in a read's words.
QString serverFaultText(const QSqlError &e, bool read = false);

} // namespace db
