// The return 9(2) window: the poll records a district holds from the nomination until after
// the result, one row per record: its description, its units (kept as typed) and a remark.
#pragma once

#include "returns_4_10/upkeepreturnform.h"

namespace returns_4_10 {

class Performa92 : public UpkeepReturnForm
{
    Q_OBJECT
public:
    Performa92();

    forms::TextBox *Text1, *Text2, *Text3;
};

} // namespace returns_4_10
