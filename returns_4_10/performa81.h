// The return 8(1) window: the income and property particulars the candidates declared, counted per
// year, district and post (table Per81).
#pragma once

#include "returns_4_10/candidatecountsform.h"

namespace returns_4_10 {

class Performa81 : public CandidateCountsForm
{
    Q_OBJECT
public:
    Performa81();

    forms::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
};

} // namespace returns_4_10
