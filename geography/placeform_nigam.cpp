/*
 * Holds the steps a place window runs around an entry: required boxes and ward number before a
 * save, the prompt and button mode when a row is chosen, and the check that a row is chosen before
 * Delete or Modify. The functions keep no state; the chosen code and the widgets belong to the
 * caller and are passed in each time.
 */
#include "placeform_nigam.h"

#include "filters.h"

#include <QRegularExpression>

namespace geography {

bool checkRequired(const QList<RequiredBox> &boxes)
{
    for (const RequiredBox &b : boxes) {
        // The text is the one put in the list, not read from the box here, so the list must be
        // built afresh for each check.
        if (b.text.trimmed().isEmpty()) {
            forms::MsgBox(b.message);
            b.box->setFocus();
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

void setRowMode(forms::CommandButton *save, forms::CommandButton *search, forms::CommandButton *del,
                forms::CommandButton *modify, bool rowMode)
{
    // Both pairs change in one call, so that Save is never left usable beside Delete and Modify.
    save->setEnabled(!rowMode);
    search->setEnabled(!rowMode);
    del->setEnabled(rowMode);
    modify->setEnabled(rowMode);
}

bool requireChosenRow(const QString &chosenCode)
{
    if (!chosenCode.isEmpty())
        return true;
    forms::MsgBox(QStringLiteral("No place is chosen: double-click its row in the list and "
                                 "answer OK, then Delete or Modify."));
    return false;
}

void filterOpeningQuotes(forms::TextBox *box)
{
    box->setText(shell::openingQuotes(box->text()));
}

std::optional<int> wardNumber(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    // "2147483647" is kept; "2147483648" parses as 64 bits but is one past the limit and gives
    // none.
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(n);
}

} // namespace geography
