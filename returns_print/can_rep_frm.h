// The choice window of the members' report: district, block, post and year of the members
// kept in Member_view; the report lists the members of one post in one block and year. No
// menu item shows it: it is shown by name (shell::showWindow("Can_rep_frm")).
#pragma once

#include "returns_print/cascadeform.h"

namespace returns_print {

class Can_rep_frm : public CascadeForm
{
    Q_OBJECT
public:
    Can_rep_frm();
};

} // namespace returns_print
