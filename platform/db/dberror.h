// The one error type of the database layer, for the windows that catch what the rules throw
// without reaching the database themselves.
#pragma once

#include "platform/db/messageerror.h"

#include <QList>
#include <QVariantList>

namespace db {

// The one error type of the database layer; message() is the database's own text.
class Error : public MessageError
{
public:
    using MessageError::MessageError;
};

// A refusal of what the clerk typed into one box; box() is the name its message gives the box
// ("Box 2", "Age"), by which the window knows where to put the clerk.
class BoxRefusal : public Error
{
public:
    BoxRefusal(const QString &message, const QString &box) : Error(message), m_box(box) {}
    QString box() const { return m_box; }

private:
    QString m_box;
};

// The server gave up a transaction that met another workstation's save (a deadlock or a
// serialization failure): nothing of it was stored, and the whole save may run again.
class ConflictError : public Error
{
public:
    using Error::Error;
};

// A statement would have stored a second row under a unique key (a code, a name): another
// workstation stored that key after the window looked for it. Nothing of the statement was
// stored; the window tells it in the words of its own check (shell::storedUnlessTaken).
class DuplicateKeyError : public Error
{
public:
    using Error::Error;
};

// The connection was lost as a save was being stored, and whether the server stored it could not
// be learnt: the message says so, and is shown without "not saved" around it.
class OutcomeUnknownError : public Error
{
public:
    using Error::Error;
};

// A save found the stored rows it was about to replace, change or delete no longer as its window
// read them (another workstation changed or deleted them since), or a row where the window read
// none. Nothing of the save is stored: its transaction rolls back as the error leaves it. key:
// the values that named the rows; rowsNow: those rows as stored now, every column (none: they
// were deleted).
class ChangedSinceRead : public Error
{
public:
    ChangedSinceRead(const QVariantList &key, const QList<QVariantList> &rowsNow)
        : Error(rowsNow.isEmpty() ? QStringLiteral("The record was deleted since it was read.")
                                  : QStringLiteral("The record was changed since it was read.")),
          m_key(key), m_rows(rowsNow)
    {
    }
    const QVariantList &key() const { return m_key; }
    const QList<QVariantList> &rowsNow() const { return m_rows; }
    bool deleted() const { return m_rows.isEmpty(); }

private:
    QVariantList m_key;
    QList<QVariantList> m_rows;
};

} // namespace db
