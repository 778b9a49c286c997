// The return 4(2) window: officials and employees held responsible for irregularities in poll
// work, one row per official within a year, district and body kind. In update mode the official
// is picked from a name list that takes the place of the name box, and the save replaces that
// official's row only.
#pragma once

#include "returns_4_10/returnentryform.h"

namespace returns_4_10 {

// The table and its key within a group (year, district, body kind, official's name).
returns_1_3::ReturnTable performa42Table();

class Performa42 : public ReturnEntryForm
{
    Q_OBJECT
public:
    Performa42();

    Q_INVOKABLE void Combo4_GotFocus(); // the name list (update) or the name box (entry) in place
    Q_INVOKABLE void Combo3_GotFocus(); // body-kind flag; the group's officials
    Q_INVOKABLE void Text1_GotFocus();  // body-kind flag
    Q_INVOKABLE void Text2_GotFocus();  // update mode: the row of the official picked

    QString cityFlag() const { return city_flag; }

    forms::ComboBox *Combo4; // body kind
    forms::ComboBox *Combo3; // officials (update mode)
    forms::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;

protected:
    void resetBoxes() override;
    QVariantList keyValues() const override;
    QVariantList rowValues() const override;
    QString reportWindow() const override { return QStringLiteral("Per4_frm"); }
    QString reportCode() const override { return QStringLiteral("42"); }
    bool shortSerial() const override { return true; }

private:
    QString city_flag; // "N" or "Y"; kept across saves
};

} // namespace returns_4_10
