// The urban roll entry window: the original roll of the urban polling places typed in voter
// after voter. The place is narrowed through the six boxes of the urban location cascade; each
// save appends the voter as the next serial number of the place, locks the place until Reset
// and lists the place's voters, highest serial first. Address and sex stay for the next voter.
#pragma once

#include "urban_roll/urbanvoterform.h"

namespace urban_roll {

class Voter_Entry_nigam : public UrbanVoterForm
{
    Q_OBJECT
public:
    Voter_Entry_nigam();

    Q_INVOKABLE void Combo5_Click();
    Q_INVOKABLE void Command6_Click();  // Save
    Q_INVOKABLE void Command2_Click();  // shows the upkeep window
    Q_INVOKABLE void Command1_Click();  // shows the printed-roll window and closes this one
    Q_INVOKABLE void Command10_Click(); // Reset: unlocks the place boxes
    void clear12();                     // refills the list, moves on to the next voter

    // Values kept beside the controls for the whole run.
    struct State
    {
        QString chosen; // code picked in Combo5: the list shows its voters
    };
    static State &st() { return forms::state<State>(); }

    forms::CommandButton *Command6;
    forms::CommandButton *Command2;
    forms::CommandButton *Command1;
    forms::CommandButton *Command10;

private:
    bool proposeSerial(); // the next serial number of the code in Combo5, into Text2
};

} // namespace urban_roll
