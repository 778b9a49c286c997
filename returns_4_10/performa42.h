// The return 4(2) window: officials and employees held responsible for irregularities in poll
// work, one row per official within a year, district and body kind. In update mode the official
// is picked from a name list that takes the place of the name box, and the save replaces that
// official's row only.
#pragma once

#include "returns_4_10/bodyreturnform.h"

namespace returns_4_10 {

// The table and its key within a group (year, district, body kind, official's name).
returns_1_3::ReturnTable performa42Table();

class Performa42 : public PersonReturnForm
{
    Q_OBJECT
public:
    Performa42();

    forms::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
};

} // namespace returns_4_10
