// The return 9(1) window: the poll material a district keeps, one row per item: how many are
// available, used in the poll and received back (numbers), and the state of their upkeep.
#pragma once

#include "returns_4_10/upkeepreturnform.h"

namespace returns_4_10 {

class Performa91 : public UpkeepReturnForm
{
    Q_OBJECT
public:
    Performa91();

    forms::TextBox *Text1, *Text2, *Text3, *Text4, *Text5;
};

} // namespace returns_4_10
