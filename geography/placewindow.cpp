/*
 * Carries a place window from its filled list to a chosen row. listPlaces returns to entry mode
 * and refills the list, chooseRow takes the code from the selected row and asks, and readChosenRow
 * loads that place. The caller owns the code string, and an empty one means that no place is
 * chosen. makeButtons must run before setRowMode and listPlaces, which use the button pointers it
 * sets.
 */
#include "geography/placewindow.h"

#include "geography/placeform.h"
#include "platform/forms/scaffold.h"
#include "shell/helpers.h"

namespace geography {

void PlaceWindow::Text1_LostFocus()
{
    shell::openingQuotesIn(Text1);
}

void PlaceWindow::Text2_LostFocus()
{
    shell::openingQuotesIn(Text2);
}

void PlaceWindow::makeButtons(const QRect &first, int step)
{
    // Holds the addresses of the member pointers, so that the loop can set the members themselves.
    const struct
    {
        forms::CommandButton **button;
        const char *name;
        const char *caption;
    } buttons[] = {
        {&Command6, "Command6", "lso"},       {&Command7, "Command7", "fMyhV"},
        {&Command8, "Command8", "eksMhQkbZ"}, {&Command10, "Command10", "lpZ"},
        {&Command25, "Command25", "fDy;j"},
    };
    QRect geometry = first;
    for (const auto &b : buttons) {
        *b.button = forms::krutiButton(Frame1, QString::fromLatin1(b.name),
                                       QString::fromLatin1(b.caption), geometry);
        // With first at x = 10 and a step of 80, the buttons stand at 10, 90, 170, 250 and 330.
        geometry.translate(step, 0);
    }
}

void PlaceWindow::setRowMode(bool rowMode)
{
    // Clear and Close are left out: their state does not depend on the mode.
    Command6->setEnabled(!rowMode);
    Command10->setEnabled(!rowMode);
    Command7->setEnabled(rowMode);
    Command8->setEnabled(rowMode);
}

void PlaceWindow::listPlaces(const QString &sql)
{
    // Set before the fill, so that entry mode already stands should the fill throw.
    setRowMode(false);
    ls1->clear();
    forms::fillList(ls1, sql);
}

bool PlaceWindow::chooseRow(QString &chosen)
{
    const int row = ls1->selectedRow();
    // An earlier choice stays in chosen here; Cancel is what empties it.
    if (row < 0)
        return false;
    chosen = ls1->cell(row, 0);
    if (askModifyOrDelete(chosen))
        return true;
    chosen.clear();
    return false;
}

bool PlaceWindow::readChosenRow(QString &chosen, const std::function<void()> &read)
{
    if (forms::readOrTell(QStringLiteral("The chosen polling place"), read))
        return true;
    chosen.clear();
    return false;
}

} // namespace geography
