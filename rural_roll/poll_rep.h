// The choice window of the printed original roll: the user picks a district, a block and a
// polling station (only those that have polling places are offered); Report re-creates the view
// temp1 over that station's voters and shows the roll in its viewer window.
#pragma once

#include "platform/forms/forms.h"

namespace rural_roll {

class poll_rep : public forms::Form
{
    Q_OBJECT
public:
    poll_rep();

    void Form_Load() override;
    void Form_Unload(int &Cancel) override;

    void Combo2_GotFocus();
    void Combo1_GotFocus();
    void Command1_Click();
    void Command2_Click();

    forms::Frame *Frame1;
    forms::Label *Label1;
    forms::ComboBox *Combo3; // district
    forms::Label *Label2;
    forms::ComboBox *Combo2; // block
    forms::Label *Label3;
    forms::ComboBox *Combo1; // polling station
    forms::CommandButton *Command1;
    forms::CommandButton *Command2;

private:
    bool m_printed = false; // closed by a print: the viewer keeps the backdrop hidden
};

} // namespace rural_roll
