// The return 4(1) window: the complaints received, disposed of and pending per year, district,
// block and body kind, each split into district-level complaints and those received from the
// State Commission, with a remark; the totals are computed at the save.
#pragma once

#include "returns_4_10/returnentryform.h"

namespace returns_4_10 {

class Performa41 : public ReturnEntryForm
{
    Q_OBJECT
public:
    Performa41();

    Q_INVOKABLE void Combo3_GotFocus(); // block list
    Q_INVOKABLE void Text1_GotFocus();  // body-kind flag; update mode: the stored row

    QString cityFlag() const { return city_flag; }

    forms::ComboBox *Combo3; // block
    forms::ComboBox *Combo4; // body kind
    forms::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
    forms::TextBox *Text8; // remarks

protected:
    void resetBoxes() override;
    QVariantList keyValues() const override;
    QVariantList rowValues() const override;
    QString reportWindow() const override { return QStringLiteral("Per4_frm"); }
    QString reportCode() const override { return QStringLiteral("41"); }

private:
    QString city_flag; // "N" or "Y", set when Text1 gets the focus; kept across saves
    int m_dcd = 0;     // the district code last looked up
};

} // namespace returns_4_10
