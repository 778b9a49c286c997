// The urban roll upkeep window: lists the voters of an urban polling place picked through the
// urban location cascade, inserts a voter at a serial number (the later voters move up), and
// changes or deletes a voter picked from the list by double-click (after a deletion the later
// voters move down), so that the place's serial numbers stay 1 to n.
#pragma once

#include "urban_roll/urbanvoterform.h"
#include "urban_roll/urbanvoters.h"

#include <optional>

namespace urban_roll {

class Entry_Mod_nigam : public UrbanVoterForm
{
    Q_OBJECT
public:
    Entry_Mod_nigam();

    void Form_Load() override;

    Q_INVOKABLE void Combo5_Click();
    Q_INVOKABLE void ls1_DblClick();
    Q_INVOKABLE void Command2_Click(); // Insert
    Q_INVOKABLE void Command8_Click(); // Change
    Q_INVOKABLE void Command1_Click(); // Delete
    Q_INVOKABLE void Command3_Click(); // Clear
    void clear12();                    // refills the list with the voters of the chosen code
    void closePlace();                 // after a place whose voters could not be read
    void enable_ta1();                 // insert mode
    void enable_ta();                  // change mode

    // Values kept beside the controls for the whole run.
    struct State
    {
        QString cur_cd;              // code chosen in Combo5: the list shows its voters
        std::optional<Voter> picked; // the voter picked by double-click, as it was read
    };
    static State &st() { return forms::state<State>(); }

    forms::CommandButton *Command8;
    forms::CommandButton *Command2;
    forms::CommandButton *Command1;
    forms::CommandButton *Command3;
    forms::Frame *Frame3;
    forms::TextBox *Text3; // code
    forms::TextBox *Text4; // ward

private:
    bool particularsGiven(); // the checks from the ward box on (a whole ward), the age last
    void resetBoxes();       // after an insert, a change or a deletion
    // A voter picked into the boxes (change mode), as read.
    void showPicked(const Voter &v);
    // What a change or a deletion refused because another workstation changed the voter since
    // it was picked shows (rolls::voterChangeAsRead): the voter row given, read with the place's
    // last serial lastNow, or (none) the place without a voter picked.
    void voterNow(const QVariantList &row, int lastNow);
    // Back to insert mode with the list refilled; stored: what a write just stored, for the
    // reads that follow it ("" none).
    void leavePicked(const QString &stored = QString());
};

} // namespace urban_roll
