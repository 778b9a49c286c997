// An error whose message is for the user: the database's own text, a report that cannot be made.
// The error types of the layers derive from it, each keeping its own type for catching.
#pragma once

#include <QString>

#include <stdexcept>

namespace db {

class MessageError : public std::runtime_error
{
public:
    explicit MessageError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace db
