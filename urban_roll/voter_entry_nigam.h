// The urban roll entry window: the original roll of the urban polling places typed in voter
// after voter. The place is narrowed through the six boxes of the urban location cascade; each
// save appends the voter as the next serial number of the place, locks the place until Reset
// and lists the place's voters, highest serial first. Address and sex stay for the next voter.
#pragma once

#include "platform/forms/forms.h"
#include "shell/workform.h"
#include "urban_roll/placeboxes.h"

namespace urban_roll {

class Voter_Entry_nigam : public shell::WorkForm
{
    Q_OBJECT
public:
    Voter_Entry_nigam();

    void Form_Load() override;

    Q_INVOKABLE void Combo1_Click();
    Q_INVOKABLE void Combo2_Click();
    Q_INVOKABLE void Combo3_Click();
    Q_INVOKABLE void Combo6_Click();
    Q_INVOKABLE void Combo7_Click();
    Q_INVOKABLE void Combo5_Click();
    Q_INVOKABLE void Combo5_LostFocus();
    Q_INVOKABLE void Text2_GotFocus();
    Q_INVOKABLE void Text5_LostFocus();
    Q_INVOKABLE void Text1_LostFocus();
    Q_INVOKABLE void Text8_Change();
    Q_INVOKABLE void Command6_Click(); // Save
    Q_INVOKABLE void Command2_Click(); // shows the upkeep window
    Q_INVOKABLE void Command1_Click(); // shows the printed-roll window and closes this one
    Q_INVOKABLE void Command9_Click() { closeToBackdrop(); } // Close
    Q_INVOKABLE void Command10_Click();                      // Reset: unlocks the place boxes
    void clear12(); // refills the list, moves on to the next voter

    // Values kept beside the controls for the whole run.
    struct State
    {
        QString chosen; // code picked in Combo5: the list shows its voters
    };
    static State &st() { return forms::state<State>(); }

    static const QString kTitle;   // "Entry Form"
    static const QString kHeading; // the title of the urban bodies' roll

    forms::Frame *fmMain;
    forms::Label *Label8;
    forms::Label *Label10;
    forms::Frame *Frame2;
    forms::ComboBox *Combo1;
    forms::ComboBox *Combo2;
    forms::ComboBox *Combo3;
    forms::ComboBox *Combo6;
    forms::ComboBox *Combo7;
    forms::ComboBox *Combo5;
    forms::TextBox *Text2;
    forms::TextBox *Text6;
    forms::TextBox *Text5;
    forms::TextBox *Text1;
    forms::ComboBox *Combo4;
    forms::TextBox *Text8;
    forms::Frame *Frame1;
    forms::CommandButton *Command6;
    forms::CommandButton *Command2;
    forms::CommandButton *Command1;
    forms::CommandButton *Command9;
    forms::CommandButton *Command10;
    forms::ListView *ls1;

private:
    PlaceBoxes places() const;
    void proposeSerial(); // the next serial number of the code in Combo5, into Text2
};

} // namespace urban_roll
