// The roll entry window: the original rural roll typed in voter after voter for one polling
// place. The place is picked once (district, block, gram panchayat, location code); each save
// appends the voter as the next serial number of the place, locks the place until Reset and
// lists the place's voters, highest serial number first.
#pragma once

#include "platform/forms/forms.h"
#include "shell/workform.h"

#include <optional>

namespace rural_roll {

class Voter_Entry : public shell::WorkForm
{
    Q_OBJECT
public:
    Voter_Entry();

    void Form_Load() override;

    Q_INVOKABLE void Combo1_Click();
    Q_INVOKABLE void Combo2_Click();
    Q_INVOKABLE void Combo3_Click();
    Q_INVOKABLE void Combo5_Click();
    Q_INVOKABLE void Text8_LostFocus();
    Q_INVOKABLE void Command6_Click();                       // Save
    Q_INVOKABLE void Command1_Click();                       // shows the upkeep window
    Q_INVOKABLE void Command10_Click();                      // shows the voter search
    Q_INVOKABLE void Command9_Click() { closeToBackdrop(); } // Close
    Q_INVOKABLE void Command2_Click();                       // Reset
    void com_ena1();                                         // locks the place boxes
    void com_anab();                                         // unlocks them
    void clear12(); // refills the list, moves on to the next voter

    // Values kept beside the controls for the whole run.
    struct State
    {
        std::optional<int> dist_code; // district of the last pick that found one
        int block_code = 0;           // block of the last pick that found one
        QString place;                // code picked in Combo5: the list shows its voters
    };
    static State &st() { return forms::state<State>(); }

    static const QString kTitle; // "Entry Form"

    forms::Frame *fmMain;
    forms::Label *Label9;
    forms::ComboBox *Combo1;
    forms::ComboBox *Combo2;
    forms::ComboBox *Combo3;
    forms::ComboBox *Combo5;
    forms::TextBox *Text2;
    forms::TextBox *Text3;
    forms::TextBox *Text4;
    forms::TextBox *Text5;
    forms::TextBox *Text6;
    forms::ComboBox *Combo4;
    forms::TextBox *Text8;
    forms::CommandButton *Command6;
    forms::CommandButton *Command10;
    forms::CommandButton *Command1;
    forms::CommandButton *Command9;
    forms::CommandButton *Command2;
    forms::ListView *ls1;

private:
    void proposeSerial(); // the next serial number of the code in Combo5, into Text2
};

} // namespace rural_roll
