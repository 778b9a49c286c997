// The return 2(1)-A window: posts and places filled unopposed, block by block. One row of
// Performa21A per year, district, block and unopposed gram panchayats, numbered three ways: the
// row number and the running numbers of the unopposed list (s1) and of the women's list (s2).
#pragma once

#include "returns_1_3/figuresread.h"
#include "returns_1_3/returnform.h"
#include "returns_1_3/returnrules.h"
#include "returns_1_3/unopposed.h"

namespace returns_1_3 {

class NOM_DET : public ReturnForm
{
    Q_OBJECT
public:
    NOM_DET();

    void Form_Load() override;
    Q_INVOKABLE void Combo2_GotFocus(); // districts
    Q_INVOKABLE void Combo3_GotFocus(); // blocks
    Q_INVOKABLE void Combo4_GotFocus(); // update mode: the unopposed gram panchayats of the place
    Q_INVOKABLE void Text3_GotFocus();  // update mode: loads the stored row
    Q_INVOKABLE void Command6_Click();  // save

    forms::Frame *Frame1;
    forms::Label *Label14; // year
    forms::ComboBox *Combo1;
    forms::Label *Label2; // district
    forms::ComboBox *Combo2;
    forms::Label *Label16; // block
    forms::ComboBox *Combo3;
    forms::Label *Label1;    // unopposed gram panchayats
    forms::TextBox *Text1;   // entry mode
    forms::ComboBox *Combo4; // update mode
    forms::Label *Label5;    // gram panchayats with women post-holders only
    forms::TextBox *Text3;
    forms::Label *Label3; // candidates who received no vote
    forms::TextBox *Text4;
    forms::Label *Label4; // remarks
    forms::TextBox *Text2;

private:
    // The stored row's key: the unopposed gram panchayats, year, district and block.
    QVariantList storedKey() const;
    // A stored row's details into the boxes, and the name chosen into the hidden name box.
    void showRow(const QVariantList &row);

    FiguresRead m_read; // update mode: the choice the boxes were read for
};

} // namespace returns_1_3
