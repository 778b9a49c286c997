// The return 6 window: per year, district and body kind, the counts of candidates who broke the
// code of conduct or the poll laws, the candidates contesting and those who submitted their
// expenditure, and a remark. One row per group; the update replaces the group's row.
#pragma once

#include "returns_4_10/bodyreturnform.h"

namespace returns_4_10 {

// The table and its key (year, district, body kind).
returns_1_3::ReturnTable performa6Table();

class Performa6 : public BodyReturnForm
{
    Q_OBJECT
public:
    Performa6();

    Q_INVOKABLE void Text1_GotFocus(); // body-kind flag; update mode: the group's row

    forms::TextBox *Text1, *Text2, *Text3, *Text4, *Text5; // the counts
    forms::TextBox *Text6;                                 // remarks

protected:
    QVariantList keyValues() const override;
    QVariantList rowValues() const override;
};

} // namespace returns_4_10
