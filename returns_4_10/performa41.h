// The return 4(1) window: the complaints received, disposed of and pending per year, district,
// block and body kind, each split into district-level complaints and those received from the
// State Commission, with a remark; the totals are computed at the save.
#pragma once

#include "returns_4_10/bodyreturnform.h"

namespace returns_4_10 {

class Performa41 : public BodyReturnForm
{
    Q_OBJECT
public:
    Performa41();

    Q_INVOKABLE void Combo3_GotFocus(); // block list
    Q_INVOKABLE void Text1_GotFocus();  // body-kind flag; update mode: the stored row

    forms::ComboBox *Combo3; // block
    forms::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
    forms::TextBox *Text8; // remarks

protected:
    void resetBoxes() override;
    QVariantList keyValues() const override;
    void showStoredRow(const QVariantList &row) override;
    QVariantList rowValues() const override;

private:
    int m_dcd = 0; // the district code last looked up
};

} // namespace returns_4_10
