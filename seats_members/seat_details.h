// The gram panchayat seat details window: records the reserved category of each of the fifteen
// ward member seats of a gram panchayat for a year, one row per save, and lists the stored rows
// of the chosen block.
#pragma once

#include "platform/forms/forms.h"
#include "shell/workform.h"

#include <array>

namespace seats_members {

class Seat_details : public shell::WorkForm
{
    Q_OBJECT
public:
    Seat_details();

    void Form_Load() override;

    Q_INVOKABLE void Combo2_GotFocus();
    Q_INVOKABLE void Text1_GotFocus();
    Q_INVOKABLE void Text1_LostFocus();
    Q_INVOKABLE void Command6_Click(); // Save
    Q_INVOKABLE void Command1_Click(); // Close
    void clear();                      // refreshes the list for the chosen district and block

    // The box of ward 1 to 15 (wardBox(1) is Combo5).
    forms::ComboBox *wardBox(int ward) const { return m_wards.at(ward - 1); }

    forms::Frame *fmMain;
    forms::Frame *Frame2;
    forms::Frame *Frame1;
    forms::ComboBox *Combo6;
    forms::ComboBox *Combo1;
    forms::ComboBox *Combo2;
    forms::TextBox *Text1;
    forms::ComboBox *Combo3;
    forms::CommandButton *Command6;
    forms::CommandButton *Command1;
    forms::ListView *ls1;

private:
    std::array<forms::ComboBox *, 15> m_wards{};
};

} // namespace seats_members
