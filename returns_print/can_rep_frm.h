// The choice window of the members' report: district, block, post and year of the members
// kept in Member_view; the report lists the members of one post in one block and year. No
// menu item shows it: it is shown by name (shell::showWindow("Can_rep_frm")).
#pragma once

#include "returns_print/choiceform.h"

namespace returns_print {

class Can_rep_frm : public ChoiceForm
{
    Q_OBJECT
public:
    Can_rep_frm();

    // The window serves one report whatever `pcode` says.
    bool servesFlags() const override { return true; }

    Q_INVOKABLE void Combo2_GotFocus();
    Q_INVOKABLE void Combo3_GotFocus();
    Q_INVOKABLE void Combo4_GotFocus();
    void Command1_Click() override;

    forms::ComboBox *Combo1; // district
    forms::ComboBox *Combo2; // block
    forms::ComboBox *Combo3; // post
    forms::ComboBox *Combo4; // year

protected:
    void load() override;
};

} // namespace returns_print
