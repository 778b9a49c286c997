// The choice window of the printed original urban roll: the user picks a district, a tahsil and
// a polling station (only those of urban polling places are offered); Report re-creates the view
// temp11 over that station's voters and shows the roll in its viewer window.
#pragma once

#include "platform/forms/forms.h"

namespace urban_roll {

class rep : public forms::Form
{
    Q_OBJECT
public:
    rep();

    void Form_Load() override;
    void Form_Unload(int &Cancel) override;

    void Combo3_Click();
    void Combo2_Click();
    void Command1_Click();
    void Command2_Click();

    forms::Frame *Frame1;
    forms::Label *Label1;
    forms::ComboBox *Combo3; // district
    forms::Label *Label2;
    forms::ComboBox *Combo2; // tahsil
    forms::Label *Label3;
    forms::ComboBox *Combo1; // polling station
    forms::CommandButton *Command1;
    forms::CommandButton *Command2;

private:
    bool m_printed = false; // closed by a print: the viewer keeps the backdrop hidden
};

} // namespace urban_roll
