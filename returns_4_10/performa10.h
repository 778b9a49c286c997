// The return 10 window: the accident cases of the poll period, one row per year and district
// (no body kind). Only the disposed-of count is stored as a number; the case and outstanding
// counts are stored as typed.
#pragma once

#include "returns_4_10/returnentryform.h"

namespace returns_4_10 {

// The table and its key (year, district).
returns_1_3::ReturnTable performa10Table();

class Performa10 : public ReturnEntryForm
{
    Q_OBJECT
public:
    Performa10();

    Q_INVOKABLE void Text1_GotFocus(); // update mode: the stored row of the year and district

    forms::TextBox *Text1, *Text2, *Text3, *Text4;

protected:
    QVariantList keyValues() const override;
    QVariantList rowValues() const override;
};

} // namespace returns_4_10
