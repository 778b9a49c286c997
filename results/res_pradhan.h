// The print window of the gram panchayat results by district, block and year: pradhans, or ward
// members when the menu item that opened it set pcode to "11". The window fixes which when it
// loads, so a later item that sets pcode for another window does not switch it.
#pragma once

#include "results/resultchoiceform.h"

namespace results {

// Does a pcode ask for the ward member results?
bool isWardMemberPrintCode(const QString &pcode);

class Res_Pradhan : public BlockResultChoiceForm
{
    Q_OBJECT
public:
    Res_Pradhan();

    void Form_Load() override;
    ResultSheet sheet() const override;
    // Does the window serve the pcode the menu has just set? (false before its load)
    bool servesFlags() const;

private:
    bool m_variantFixed = false;
    bool m_wardMembers = false;
};

// The print window of the kshetra panchayat (BDC) member results by district, block and year.
class Res_bdc : public BlockResultChoiceForm
{
    Q_OBJECT
public:
    Res_bdc();
    ResultSheet sheet() const override { return ResultSheet::BdcMember; }
};

// The print window of the zila panchayat adhyaksh and upadhyaksh results (together) by district
// and year.
class Res_Pres : public ResultChoiceForm
{
    Q_OBJECT
public:
    Res_Pres();
    ResultSheet sheet() const override { return ResultSheet::Presidents; }
};

// The print window of the zila panchayat member results by district and year.
class Res_zila : public ResultChoiceForm
{
    Q_OBJECT
public:
    Res_zila();
    ResultSheet sheet() const override { return ResultSheet::ZilaMembers; }
};

} // namespace results
