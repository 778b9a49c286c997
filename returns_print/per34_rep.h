// The choice window of return 3(4), candidates who contested more than one post or place:
// year, district and block, each list holding what the return has under the choices above it.
#pragma once

#include "returns_print/choiceform.h"

namespace returns_print {

class Per34_rep : public ChoiceForm
{
    Q_OBJECT
public:
    Per34_rep();

    // The window serves one return whatever `pcode` says.
    bool servesFlags() const override { return true; }

    Q_INVOKABLE void Combo2_GotFocus();
    Q_INVOKABLE void Combo3_GotFocus();
    void Command1_Click() override;

    forms::ComboBox *Combo1; // year
    forms::ComboBox *Combo2; // district
    forms::ComboBox *Combo3; // block

protected:
    void load() override;
};

} // namespace returns_print
