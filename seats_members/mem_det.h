// The members list window: every recorded candidate or member, one line each, from the view
// Member_view; it only reads.
#pragma once

#include "platform/forms/forms.h"

namespace seats_members {

class mem_det : public forms::Form
{
    Q_OBJECT
public:
    mem_det();

    void Form_Load() override;
    void Form_Unload(int &Cancel) override;
    Q_INVOKABLE void Command1_Click(); // Close
    void clear();                      // fills the list

    forms::Frame *Frame1;
    forms::ListView *ls1;
    forms::CommandButton *Command1;
};

} // namespace seats_members
