// The rural polling-place window: picks a district, block and gram panchayat, completes the
// location code after the prefix it writes, and saves, changes or deletes places (ele_loc); the
// list shows every place, the highest code first.
#pragma once

#include "platform/forms/forms.h"
#include "shell/workform.h"

#include <optional>

namespace geography {

class Entry : public shell::WorkForm
{
    Q_OBJECT
public:
    Entry();

    void Form_Load() override;
    void Form_Activate() override;

    Q_INVOKABLE void Combo1_Click();
    Q_INVOKABLE void Combo2_Click();
    Q_INVOKABLE void Combo3_LostFocus();
    Q_INVOKABLE void Text1_LostFocus();
    Q_INVOKABLE void Text2_LostFocus();
    Q_INVOKABLE void Text3_LostFocus();
    Q_INVOKABLE void ls1_DblClick();
    Q_INVOKABLE void Command6_Click();                       // Save
    Q_INVOKABLE void Command7_Click();                       // Delete
    Q_INVOKABLE void Command8_Click();                       // Modify
    Q_INVOKABLE void Command10_Click();                      // Search
    Q_INVOKABLE void Command25_Click();                      // Clear
    Q_INVOKABLE void Command9_Click() { closeToBackdrop(); } // Close
    void clear();                                            // refills the list, entry-mode buttons
    void clear1();                                           // empties the boxes below the district

    // Values kept beside the controls for the whole run.
    struct State
    {
        std::optional<int> dist_code; // district of the last pick in Combo1
        int block_code = 0;           // block of the last pick in Combo2
        QString chosen;               // code of the row chosen in the list; "" when none
    };
    static State &st() { return forms::state<State>(); }

    forms::Frame *fmMain;
    forms::Label *Label8;
    forms::Label *Label10;
    forms::ComboBox *Combo1;
    forms::ComboBox *Combo2;
    forms::ComboBox *Combo3;
    forms::MaskEdBox *meb1;
    forms::TextBox *Text1;
    forms::TextBox *Text2;
    forms::TextBox *Text3;
    forms::Frame *Frame1;
    forms::CommandButton *Command6;
    forms::CommandButton *Command7;
    forms::CommandButton *Command8;
    forms::CommandButton *Command10;
    forms::CommandButton *Command25;
    forms::Frame *Frame3;
    forms::CommandButton *Command9;
    forms::ListView *ls1;

private:
    QStringList boxTexts() const; // the place as the boxes hold it, in column order
    bool boxesFilled();           // the blank checks of a save, in order
};

} // namespace geography
