// The choice window of the printed revised urban roll: one supplementary list (deletions,
// additions or corrections) of one polling station in one revision year. The user picks the
// district, the tahsil, the kind, the year and the station (only stations whose places have
// revision entries of the kind are offered); Report re-creates the view temp12 and shows the
// list in the kind's viewer window.
#pragma once

#include "rolls/printchoice.h"

namespace urban_roll {

class rep1 : public rolls::PrintChoice
{
    Q_OBJECT
public:
    rep1();

    void Form_Load() override;

    Q_INVOKABLE void Combo2_GotFocus();
    Q_INVOKABLE void Combo1_GotFocus();
    void Command1_Click() override;

    forms::Label *Label1;
    forms::ComboBox *Combo3; // district
    forms::Label *Label2;
    forms::ComboBox *Combo2; // tahsil
    forms::Label *Label4;
    forms::ComboBox *Combo4; // kind
    forms::Label *Label5;
    forms::ComboBox *Combo5; // year
    forms::Label *Label3;
    forms::ComboBox *Combo1; // polling station
};

} // namespace urban_roll
