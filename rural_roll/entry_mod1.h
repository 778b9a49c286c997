// The roll revision window: records the yearly additions, corrections and deletions of the rural
// roll (Voter_list1) for one polling place at a time, and copies the place into ele_loc1 on its
// first entry. The kind comes from the menu item that shows the window (rev_type_gram): fixed when
// the window loads, and an item of another kind opens the window afresh.
#pragma once

#include "platform/forms/forms.h"
#include "rolls/revision.h"
#include "rural_roll/placecascade.h"

#include <optional>

namespace rural_roll {

class Entry_Mod1 : public forms::Form
{
    Q_OBJECT
public:
    Entry_Mod1();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &Cancel) override;

    Q_INVOKABLE void Combo2_GotFocus();
    Q_INVOKABLE void Combo3_GotFocus();
    Q_INVOKABLE void Combo4_GotFocus();
    Q_INVOKABLE void Combo5_GotFocus();
    Q_INVOKABLE void Combo6_GotFocus();
    Q_INVOKABLE void Combo6_LostFocus();
    Q_INVOKABLE void Command1_Click();  // insert
    Q_INVOKABLE void Command8_Click();  // change
    Q_INVOKABLE void Command10_Click(); // delete
    Q_INVOKABLE void Command25_Click(); // clear
    Q_INVOKABLE void Command9_Click();  // close
    Q_INVOKABLE void ls1_DblClick();
    // Empties the entry boxes, refills the list and the last serial; false when they could not
    // be read (the clerk is told, the list stays empty).
    bool clear();

    // The kind the window serves, fixed by its load.
    const rolls::RevisionKind &kind() const { return m_kind; }

    // Values kept beside the controls for the whole run.
    struct State
    {
        QString chosenCode;            // place of the last station choice; keys the list
        std::optional<int> dist_code;  // district of the last look-up
        std::optional<int> block_code; // block of the last look-up
        // The entry chosen by double-click, as it was read; none when no entry is loaded.
        std::optional<rolls::ListedEntry> loaded;
        // The year box's text before an entry was loaded into it; given back when none is.
        std::optional<QString> yearBeforeLoad;
    };
    static State &st() { return forms::state<State>(); }

    forms::Frame *Frame2;
    forms::ComboBox *Combo1;
    forms::ComboBox *Combo2;
    forms::ComboBox *Combo3;
    forms::ComboBox *Combo4;
    forms::ComboBox *Combo5;
    forms::ComboBox *Combo6;
    forms::Frame *Frame3;
    forms::TextBox *Text1;
    forms::TextBox *Text2;
    forms::TextBox *Text3;
    forms::TextBox *Text4;
    forms::ComboBox *Combo7;
    forms::TextBox *Text5;
    forms::TextBox *Text6;
    forms::ComboBox *Text7;
    forms::TextBox *Text8;
    forms::ComboBox *Combo8;
    forms::Frame *Frame1;
    forms::CommandButton *Command1;
    forms::CommandButton *Command8;
    forms::CommandButton *Command10;
    forms::CommandButton *Command25;
    forms::Frame *Frame4;
    forms::CommandButton *Command9;
    forms::ListView *ls1;
    forms::Label *Label13;
    forms::Label *Label20;

private:
    // The entry as the boxes hold it; with a message and the focus on the box at fault, no value
    // when a number box holds a number out of range.
    std::optional<rolls::RevisionEntry> boxEntry();
    std::optional<int> typedSerial(); // the serial box's number; refused when empty
    // Shows nothing of the place (no code, no entries, the entry boxes and buttons closed) and
    // gives the station box the focus back, where leaving it again reads the place again.
    void closePlace();
    // After a change, a deletion or Clear: the list refilled and the clerk in the code box,
    // which they empty and the next insert needs first; the place unread, closePlace.
    void nextEntry();
    void setLocationEnabled(bool on);
    // Loads the entry for a change or a deletion: its particulars and year in the boxes, the
    // place boxes, the code box and the year box locked, so that the change and the deletion
    // reach that entry alone and the screen shows the year it stays filed under.
    void load(const rolls::ListedEntry &e);
    // Forgets the loaded entry: the change button off, the code box and the year box open
    // again, the year box with the year it held before the load.
    void forgetLoaded();
    // A change or deletion refused because the entry changed or went since it was read: the
    // list read again, the entry as it stands now loaded where one does, and the refusal said.
    void refuseSinceRead(const rolls::EntryNow &found);
    PlaceNames chosenNames() const; // the six location boxes

    rolls::RevisionKind m_kind;
};

} // namespace rural_roll
