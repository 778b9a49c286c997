// The one error type of the database layer, for the windows that catch what the rules throw
// without reaching the database themselves.
#pragma once

#include <QString>

#include <stdexcept>

namespace db {

// The one error type of the database layer; message() is the database's own text.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace db
