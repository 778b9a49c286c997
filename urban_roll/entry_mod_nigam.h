// The urban roll upkeep window: lists the voters of an urban polling place picked through the
// urban location cascade, inserts a voter at a serial number (the later voters move up), and
// changes or deletes a voter picked from the list by double-click (after a deletion the later
// voters move down), so that the place's serial numbers stay 1 to n.
#pragma once

#include "platform/forms/forms.h"
#include "shell/workform.h"
#include "urban_roll/placeboxes.h"
#include "urban_roll/urbanvoters.h"

#include <optional>

namespace urban_roll {

class Entry_Mod_nigam : public shell::WorkForm
{
    Q_OBJECT
public:
    Entry_Mod_nigam();

    void Form_Load() override;

    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo6_Click();
    void Combo7_Click();
    void Combo5_Click();
    void ls1_DblClick();
    void Command2_Click();                       // Insert
    void Command8_Click();                       // Change
    void Command1_Click();                       // Delete
    void Command3_Click();                       // Clear
    void Command9_Click() { closeToBackdrop(); } // Close
    void Text2_Change();
    void Text8_Change();
    void Text5_LostFocus();
    void Text1_LostFocus();
    void clear12();    // refills the list with the voters of the chosen code
    void enable_ta1(); // insert mode
    void enable_ta();  // change mode

    // Values kept beside the controls for the whole run.
    struct State
    {
        QString cur_cd;              // code chosen in Combo5: the list shows its voters
        std::optional<Voter> picked; // the voter picked by double-click, as it was read
    };
    static State &st() { return forms::state<State>(); }

    static const QString kTitle; // "Entry Form"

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
    forms::Frame *Frame1;
    forms::CommandButton *Command8;
    forms::CommandButton *Command2;
    forms::CommandButton *Command1;
    forms::CommandButton *Command3;
    forms::CommandButton *Command9;
    forms::Frame *Frame3;
    forms::TextBox *Text3;
    forms::TextBox *Text2;
    forms::TextBox *Text4;
    forms::TextBox *Text6;
    forms::TextBox *Text5;
    forms::TextBox *Text1;
    forms::ComboBox *Combo4;
    forms::TextBox *Text8;
    forms::ListView *ls1;

private:
    PlaceBoxes places() const;
    bool particularsGiven(); // the checks from the ward box on, the age last
    void resetBoxes();       // after an insert, a change or a deletion
    void leavePicked();      // back to insert mode with the list refilled
};

} // namespace urban_roll
