// The roll upkeep window: picks a rural polling place through six cascading boxes, lists its
// voters in serial order, and inserts a voter at any serial number, or loads a voter by
// double-click to change or delete it, keeping the place's serial numbers dense.
#pragma once

#include "platform/forms/forms.h"
#include "rural_roll/placecascade.h"
#include "rural_roll/serials.h"
#include "shell/workform.h"

#include <optional>

namespace rural_roll {

class Entry_Mod : public shell::WorkForm
{
    Q_OBJECT
public:
    Entry_Mod();

    void Form_Load() override;
    void Form_Activate() override;

    Q_INVOKABLE void Combo6_LostFocus();
    // Empties the voter's boxes, refills the list and the last serial; false when they could not
    // be read (the clerk is told, the list stays empty).
    bool clear();
    Q_INVOKABLE void ls1_DblClick();
    Q_INVOKABLE void Command1_Click();                       // Insert
    Q_INVOKABLE void Command10_Click();                      // Delete
    Q_INVOKABLE void Command8_Click();                       // Modify
    Q_INVOKABLE void Command25_Click();                      // Clear
    Q_INVOKABLE void Command9_Click() { closeToBackdrop(); } // Close
    Q_INVOKABLE void Text8_LostFocus();

    // Values kept for the whole run, also when the window is closed and opened again.
    struct State
    {
        CascadeCodes codes; // district and block of the last look-ups that found them
        QString place;      // code of the chosen place: the list shows its voters
        std::optional<rolls::Voter> loaded; // the voter loaded by double-click, as it was read
    };
    static State &st() { return forms::state<State>(); }

    static const QString kTitle; // "Voter Modification Form"

    forms::Frame *fmMain;
    forms::Label *Label21; // the heading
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
    forms::TextBox *Text5;
    forms::TextBox *Text6;
    forms::ComboBox *Combo7;
    forms::TextBox *Text8;
    forms::CheckBox *Check1;
    forms::Frame *Frame1;
    forms::CommandButton *Command1;
    forms::CommandButton *Command8;
    forms::CommandButton *Command10;
    forms::CommandButton *Command25;
    forms::Frame *Frame4;
    forms::CommandButton *Command9;
    forms::ListView *ls1;
    forms::Label *Label19;
    forms::Label *Label20;

private:
    PlaceBoxes places() const;
    QString mark() const;    // "X" ticked, " " not
    bool particularsGiven(); // the blank checks from the ward box on
    // A voter loaded into the boxes (the place boxes locked), as read.
    void showLoaded(const rolls::Voter &v);
    // What a change or a deletion refused because another workstation changed the voter since
    // it was loaded shows (rolls::voterChangeAsRead): the voter row given, read with the place's
    // last serial lastNow, or (none) the place without a voter loaded.
    void voterNow(const QVariantList &row, int lastNow);
    // stored: what a write just stored, for the reads that follow it ("" none).
    void leaveLoadedVoter(const QString &stored = QString());
    // After a step on the place: the list refilled and the clerk in the serial box, where the
    // next insert starts (the code box keeps the place); the place unread, closePlace.
    void nextVoter();
    // Shows nothing of the place (no code, no voters, no last serial, Insert and the voter's
    // boxes closed) and gives the station box the focus back: Return there reads it again.
    void closePlace();
};

} // namespace rural_roll
