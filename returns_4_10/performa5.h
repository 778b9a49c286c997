// The return 5 window: complaints that ministers of the state government influenced voters,
// one row per complaint within a year, district and body kind. In update mode the complainant
// is picked from a name list that takes the place of the name box, and the save replaces that
// complainant's row only.
#pragma once

#include "returns_4_10/bodyreturnform.h"

namespace returns_4_10 {

// The table and its key within a group (year, district, body kind, complainant).
returns_1_3::ReturnTable performa5Table();

class Performa5 : public PersonReturnForm
{
    Q_OBJECT
public:
    Performa5();

    Q_INVOKABLE void Text1_GotFocus() override; // body-kind flag; update: the group's first row

    forms::TextBox *Text1, *Text2, *Text3, *Text4, *Text5;
};

} // namespace returns_4_10
