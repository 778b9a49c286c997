// The choice window of the printed revised roll: one supplementary list (deletions, additions
// or corrections) of one polling station in one revision year. The user picks the year, the
// district, the block, the kind and the station (only places with revision entries are offered);
// Report re-creates the view tempr and shows the list in the kind's viewer window.
#pragma once

#include "rolls/printchoice.h"

namespace rural_roll {

class poll_rep_rev : public rolls::PrintChoice
{
    Q_OBJECT
public:
    poll_rep_rev();

    void Form_Load() override;

    Q_INVOKABLE void Combo2_GotFocus();
    Q_INVOKABLE void Combo1_GotFocus();
    void Command1_Click() override;

    static const QString kFirstYear; // "2005", also the preset year
    static const QString kLastYear;  // "2010"

    // Besides the district, block and station rows (Combo2 block, Combo1 polling station):
    forms::Label *Label5 = nullptr;
    forms::ComboBox *Combo5 = nullptr; // year
    forms::ComboBox *Combo4 = nullptr; // district
    forms::Label *Label4 = nullptr;
    forms::ComboBox *Combo3 = nullptr; // kind
};

} // namespace rural_roll
