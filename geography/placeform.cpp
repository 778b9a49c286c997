/*
 * Checks what the user typed or chose before a place window goes on to save, delete or modify, and
 * tells a refusal in a message box. Each check gives a plain result, so the caller needs only to
 * stop when it fails. The ward rule has two steps, the form in isWholeNumberText and the range in
 * wardNumber; wardRefusal runs both again to find which one failed. Nothing is kept between calls.
 */
#include "geography/placeform.h"

#include <QRegularExpression>

#include <limits>

namespace geography {

bool noneBlank(const QList<std::pair<QWidget *, QString>> &boxes)
{
    for (const auto &[box, message] : boxes) {
        // Read through the "value" property, so one list can mix kinds of box. A widget without
        // that property gives an invalid QVariant, which reads as blank and is refused.
        if (box->property("value").toString().trimmed().isEmpty()) {
            forms::MsgBox(message);
            forms::setFocus(box);
            return false;
        }
    }
    return true;
}

bool askModifyOrDelete(const QString &code)
{
    return forms::MsgBox(QStringLiteral("Do you want to Modify Or Delete the record of No.=") +
                             code,
                         forms::vbOKCancel, QStringLiteral("Modify Or Delete")) == forms::vbOK;
}

bool requireChosenRow(const QString &chosenCode)
{
    if (!chosenCode.isEmpty())
        return true;
    forms::MsgBox(QStringLiteral("No polling place is chosen: double-click a place in the list and "
                                 "answer OK first."));
    return false;
}

bool isWholeNumberText(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    return whole.match(text).hasMatch();
}

std::optional<int> wardNumber(const QString &text)
{
    if (!isWholeNumberText(text))
        return std::nullopt;
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    // ok is false beyond 64 bits; the bounds catch what lies between 32 and 64 bits, such as
    // 3000000000.
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(n);
}

QString wardRefusal(const QString &text)
{
    // Tests whether a number is held, not its value: ward 0 gets no refusal.
    if (wardNumber(text))
        return QString();
    const QString quoted = u'"' + text.trimmed() + u'"';
    if (!isWholeNumberText(text))
        return quoted + QStringLiteral(" is not a whole number");
    // The form is right by now and only the range failed, so the sign alone tells which end:
    // "-3000000000" is too small, "+3000000000" too large.
    if (text.trimmed().startsWith(u'-'))
        return quoted + QStringLiteral(" is too small: a ward number is at least %1")
                            .arg(std::numeric_limits<int>::min());
    return quoted + QStringLiteral(" is too large: a ward number is at most %1")
                        .arg(std::numeric_limits<int>::max());
}

} // namespace geography
