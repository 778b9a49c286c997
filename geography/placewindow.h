// What the rural and the urban polling-place windows share: the heading pair, the three look-up
// lists, the three free-text boxes, the Save, Delete, Modify, Search, Clear and Close buttons and
// the place list, with the steps both run on them.
#pragma once

#include "platform/forms/forms.h"
#include "shell/workform.h"

#include <functional>

namespace geography {

class PlaceWindow : public shell::WorkForm
{
    Q_OBJECT
public:
    using WorkForm::WorkForm;

    Q_INVOKABLE void Text1_LostFocus();
    Q_INVOKABLE void Text2_LostFocus();
    Q_INVOKABLE void Command9_Click() { closeToBackdrop(); } // Close

    forms::Frame *fmMain;
    forms::Label *Label8;
    forms::Label *Label10; // the second heading lies hidden under the first
    forms::ComboBox *Combo1;
    forms::ComboBox *Combo2;
    forms::ComboBox *Combo3;
    forms::TextBox *Text1;
    forms::TextBox *Text2;
    forms::TextBox *Text3;
    forms::Frame *Frame1;
    forms::CommandButton *Command6;  // Save
    forms::CommandButton *Command7;  // Delete
    forms::CommandButton *Command8;  // Modify
    forms::CommandButton *Command10; // Search
    forms::CommandButton *Command25; // Clear
    forms::CommandButton *Command9;  // Close
    forms::ListView *ls1;

protected:
    // The Save, Delete, Modify, Search and Clear buttons in Frame1, left to right: the first at
    // first, each next one step further right.
    void makeButtons(const QRect &first, int step);
    // Entry mode (Save and Search usable) or row mode (Delete and Modify usable).
    void setRowMode(bool rowMode);
    // Entry mode, and the list filled afresh with the places the statement reads.
    void listPlaces(const QString &sql);
    // Keeps the code of the selected row in chosen and asks whether to modify or delete it:
    // false when no row is selected, or when the user cancels (chosen is then emptied).
    bool chooseRow(QString &chosen);
    // Reads the chosen place's row (read). A read that fails is told and forgets the choice, as
    // Cancel does: Delete and Modify then act on no place, never on one whose row the boxes do
    // not show. Gives whether it was read.
    bool readChosenRow(QString &chosen, const std::function<void()> &read);
};

} // namespace geography
