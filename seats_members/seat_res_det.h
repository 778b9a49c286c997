// The seat reservation window: records the reserved category of a seat of one tier (gram
// panchayat pradhan, kshetra panchayat member, zila panchayat member, pramukh) for a year and
// lists every stored seat of that tier. The tier is the pcode of its load.
#pragma once

#include "platform/forms/forms.h"
#include "seats_members/seatrules.h"
#include "shell/workform.h"

#include <optional>

namespace seats_members {

class Seat_Res_Det : public shell::WorkForm
{
    Q_OBJECT
public:
    Seat_Res_Det();

    void Form_Load() override;

    Q_INVOKABLE void Combo2_GotFocus();
    Q_INVOKABLE void Text1_GotFocus();
    Q_INVOKABLE void Text1_LostFocus();
    Q_INVOKABLE void Command6_Click();                       // Save
    Q_INVOKABLE void Command1_Click() { closeToBackdrop(); } // Close
    void clear();                                            // refreshes the tier's list

    // The pcode the window was loaded for ("" before its load).
    QString tier() const { return m_pcode; }
    // Does the window serve the tier the menu has just set?
    bool servesFlags() const;

    forms::Frame *fmMain;
    forms::Frame *Frame2;
    forms::Frame *Frame1;
    forms::Label *Label1;
    forms::Label *Label14;
    forms::Label *Label16;
    forms::Label *Label15;
    forms::Label *Label18;
    forms::Label *Label2;
    forms::ComboBox *Combo6;
    forms::ComboBox *Combo1;
    forms::ComboBox *Combo2;
    forms::TextBox *Text1;
    forms::ComboBox *Combo4;
    forms::ComboBox *Combo3;
    forms::CommandButton *Command6;
    forms::CommandButton *Command1;
    forms::ListView *ls1;
    forms::ListView *ListView1;
    forms::ListView *ListView2;

private:
    forms::ListView *tierList() const; // the list view of the loaded tier
    QString m_pcode;
    std::optional<SeatTier> m_tier; // none for a pcode that names no tier
};

} // namespace seats_members
