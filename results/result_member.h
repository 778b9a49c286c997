// The member result window in two variants fixed by the pcode of its first load: kshetra
// panchayat (BDC) member ("1"), one row of Result_bdcmember per save with the kshetra panchayat
// ward number as typed; gram panchayat ward member (any other value), one row of
// Result_Wardmember per save with the gram panchayat and its ward number 1 to 15.
#pragma once

#include "results/blockresultform.h"

namespace results {

// Does a pcode ask for the BDC member variant?
bool isBdcMemberCode(const QString &pcode);

class Result_member : public BlockResultForm
{
    Q_OBJECT
public:
    Result_member();

    // The variant of the first load (false before it).
    bool bdcMember() const { return m_bdc; }
    // Does the window serve the pcode the menu has just set? (false before its load)
    bool servesFlags() const;

    forms::Label *Label11;   // ward number
    forms::Label *Label12;   // kshetra panchayat ward number
    forms::ComboBox *Combo7; // ward number, "1" to "15"
    forms::TextBox *Text7;   // kshetra panchayat ward number, as typed

protected:
    void loadVariant() override;
    ResultKind kind() const override;
    void fillEntry(ResultEntry &entry) const override;
    QList<forms::TextBox *> textBoxes() const override;
    LookupCodes &codes() override;

private:
    bool m_fixed = false;
    bool m_bdc = false;
};

} // namespace results
