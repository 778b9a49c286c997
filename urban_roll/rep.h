// The choice window of the printed original urban roll: the user picks a district, a tahsil and
// a polling station (only those of urban polling places are offered); Report re-creates the view
// temp11 over that station's voters and shows the roll in its viewer window.
#pragma once

#include "rolls/printchoice.h"

namespace urban_roll {

class rep : public rolls::PrintChoice
{
    Q_OBJECT
public:
    rep();

    void Form_Load() override;

    Q_INVOKABLE void Combo3_Click();
    Q_INVOKABLE void Combo2_Click();
    void Command1_Click() override;

    forms::ComboBox *Combo3 = nullptr; // district; Combo2 tahsil, Combo1 polling station
};

} // namespace urban_roll
