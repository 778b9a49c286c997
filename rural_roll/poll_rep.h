// The choice window of the printed original roll: the user picks a district, a block and a
// polling station (only those that have polling places are offered); Report re-creates the view
// temp1 over that station's voters and shows the roll in its viewer window.
#pragma once

#include "rolls/printchoice.h"

namespace rural_roll {

class poll_rep : public rolls::PrintChoice
{
    Q_OBJECT
public:
    poll_rep();

    void Form_Load() override;

    Q_INVOKABLE void Combo2_GotFocus();
    Q_INVOKABLE void Combo1_GotFocus();
    void Command1_Click() override;

    forms::ComboBox *Combo3 = nullptr; // district; Combo2 block, Combo1 polling station
};

} // namespace rural_roll
