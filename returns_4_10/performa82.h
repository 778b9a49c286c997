// The return 8(2) window: the candidates' criminal record, counted per year,
// district and post (table Per82).
#pragma once

#include "returns_4_10/candidatecountsform.h"

namespace returns_4_10 {

class Performa82 : public CandidateCountsForm
{
    Q_OBJECT
public:
    Performa82();

    forms::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8;
};

} // namespace returns_4_10
