// The choice window of the printed list of polling stations: the user picks a district and a
// block (only blocks that have polling places are offered); Report re-creates the view
// temp_loc over those places and shows the list in its viewer window.
#pragma once

#include "geography/ruralplaces.h"
#include "platform/forms/forms.h"

namespace geography {

class list_frm : public forms::Form
{
    Q_OBJECT
public:
    list_frm();

    void Form_Load() override;
    void Form_Unload(int &Cancel) override;

    Q_INVOKABLE void Combo2_GotFocus();
    Q_INVOKABLE void Command1_Click();

    forms::Frame *Frame1;
    forms::Label *Label1;
    forms::ComboBox *Combo1;
    forms::Label *Label2;
    forms::ComboBox *Combo2;
    forms::CommandButton *Command1;

private:
    bool m_printed = false; // closed by a print: the viewer keeps the backdrop hidden
};

} // namespace geography
