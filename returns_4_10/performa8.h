// The return 8 window: the candidates' families (living children) and education, counted per year,
// district and post (table Per8).
#pragma once

#include "returns_4_10/candidatecountsform.h"

namespace returns_4_10 {

class Performa8 : public CandidateCountsForm
{
    Q_OBJECT
public:
    Performa8();

    forms::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9;
};

} // namespace returns_4_10
