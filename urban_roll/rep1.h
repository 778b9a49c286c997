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

    // Besides the district, tahsil and station rows (Combo2 tahsil, Combo1 polling station):
    forms::ComboBox *Combo3 = nullptr; // district
    forms::Label *Label4 = nullptr;
    forms::ComboBox *Combo4 = nullptr; // kind
    forms::Label *Label5 = nullptr;
    forms::ComboBox *Combo5 = nullptr; // year
};

} // namespace urban_roll
