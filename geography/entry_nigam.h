// The urban polling-place window: picks a district, an urban tahsil and an urban body, forms the
// place's location code (D@T@uNNNN) when the body is picked, and saves, lists, loads, changes and
// deletes the places of ele_loc_nigam.
#pragma once

#include "geography/nigamplaces.h"
#include "platform/forms/forms.h"
#include "shell/workform.h"

#include <optional>

namespace geography {

class Entry_nigam : public shell::WorkForm
{
    Q_OBJECT
public:
    Entry_nigam();

    void Form_Load() override;
    void Form_Activate() override;

    Q_INVOKABLE void Combo1_Click();
    Q_INVOKABLE void Combo2_Click();
    Q_INVOKABLE void Combo3_Click();
    Q_INVOKABLE void Text1_LostFocus();
    Q_INVOKABLE void Text2_LostFocus();
    Q_INVOKABLE void Text3_LostFocus();
    Q_INVOKABLE void ls1_DblClick();
    Q_INVOKABLE void Command6_Click();                       // Save
    Q_INVOKABLE void Command7_Click();                       // Delete
    Q_INVOKABLE void Command8_Click();                       // Modify
    Q_INVOKABLE void Command10_Click();                      // Search: does nothing
    Q_INVOKABLE void Command25_Click();                      // Clear
    Q_INVOKABLE void Command9_Click() { closeToBackdrop(); } // Close

    void clear();  // refills the place list, entry mode
    void clear1(); // empties every entry box

    // Values kept beside the controls for the whole run.
    struct State
    {
        std::optional<int> dist_code; // district of the last district pick
        int tah_code = 0;             // urban tahsil of the last tahsil pick
        QString number;               // N of the last code formed
        QString chosen;               // code of the row chosen by double-click; "" for none
        // The boxes as they stood when the last code was formed: a save files the place under
        // that code only while the boxes still name the same district, tahsil and body.
        struct Formed
        {
            QString dist, tah, nnm;
            int dcd = 0, tcd = 0;
        };
        std::optional<Formed> formed;
    };
    static State &st() { return forms::state<State>(); }

    forms::Frame *fmMain;
    forms::Label *Label8;
    forms::Label *Label10;
    forms::Label *Label11;
    forms::Label *Label12;
    forms::Label *Label1;
    forms::Label *Label2;
    forms::Label *Label3;
    forms::Label *Label5;
    forms::Label *Label4;
    forms::Label *Label6;
    forms::Label *Label7;
    forms::Label *Label9;
    forms::ComboBox *Combo1;
    forms::ComboBox *Combo2;
    forms::ComboBox *Combo3;
    forms::TextBox *Text5;
    forms::TextBox *Text4;
    forms::TextBox *Text1;
    forms::TextBox *Text2;
    forms::TextBox *Text3;
    forms::Frame *Frame1;
    forms::CommandButton *Command6;
    forms::CommandButton *Command7;
    forms::CommandButton *Command8;
    forms::CommandButton *Command10;
    forms::CommandButton *Command25;
    forms::CommandButton *Command9;
    forms::ListView *ls1;

private:
    bool formedForBoxes() const;
    std::optional<int> checkedWard();
    bool ensureFreeCode(const QString &keep = {});
    bool boxesFilled(); // the blank checks of Save and Modify, in order
    void save();
    UrbanPlace placeInBoxes(int ward) const;
    void modify();
    void remove();
};

} // namespace geography
