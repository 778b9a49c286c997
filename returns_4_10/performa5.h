// The return 5 window: complaints that ministers of the state government influenced voters,
// one row per complaint within a year, district and body kind. In update mode the complainant
// is picked from a name list that takes the place of the name box, and the save replaces that
// complainant's row only.
#pragma once

#include "returns_4_10/returnentryform.h"

namespace returns_4_10 {

// The table and its key within a group (year, district, body kind, complainant).
returns_1_3::ReturnTable performa5Table();

class Performa5 : public ReturnEntryForm
{
    Q_OBJECT
public:
    Performa5();

    Q_INVOKABLE void Combo4_GotFocus(); // the name list (update) or the name box (entry) in place
    Q_INVOKABLE void Combo3_GotFocus(); // body-kind flag; the group's complainants
    Q_INVOKABLE void Text1_GotFocus();  // body-kind flag; update mode: the group's first row
    Q_INVOKABLE void Text2_GotFocus();  // update mode: the row of the complainant picked

    QString cityFlag() const { return city_flag; }

    forms::ComboBox *Combo4; // body kind
    forms::ComboBox *Combo3; // complainants (update mode)
    forms::TextBox *Text1, *Text2, *Text3, *Text4, *Text5;

protected:
    void resetBoxes() override;
    QVariantList keyValues() const override;
    QVariantList rowValues() const override;
    QString reportWindow() const override { return QStringLiteral("Per4_frm"); }
    QString reportCode() const override { return QStringLiteral("5"); }
    bool shortSerial() const override { return true; }

private:
    QString city_flag; // "N" or "Y"; kept across saves
};

} // namespace returns_4_10
