/*
 * Sets up the print windows for the result sheets on top of the shared choice forms, each naming
 * its sheet through sheet(). Res_Pradhan settles its sheet when it loads: Form_Load() keeps the
 * answer for shell::pcode, and sheet() and servesFlags() work from that kept answer.
 */
#include "results/res_pradhan.h"

#include "shell/globals.h"

namespace results {

bool isWardMemberPrintCode(const QString &pcode)
{
    return pcode == QLatin1String("11");
}

Res_Pradhan::Res_Pradhan()
    : BlockResultChoiceForm(QStringLiteral("Res_Pradhan"), QStringLiteral("Candidate Details...."))
{
}

void Res_Pradhan::Form_Load()
{
    m_wardMembers = isWardMemberPrintCode(shell::pcode);
    m_variantFixed = true;
    ResultChoiceForm::Form_Load();
}

ResultSheet Res_Pradhan::sheet() const
{
    return m_wardMembers ? ResultSheet::WardMember : ResultSheet::Pradhan;
}

bool Res_Pradhan::servesFlags() const
{
    // Before the load m_wardMembers is false, which would match any pcode but "11"; m_variantFixed
    // prevents that.
    return m_variantFixed && m_wardMembers == isWardMemberPrintCode(shell::pcode);
}

Res_bdc::Res_bdc() : BlockResultChoiceForm(QStringLiteral("Res_bdc"), QStringLiteral(" Result")) {}

Res_Pres::Res_Pres() : ResultChoiceForm(QStringLiteral("Res_Pres"), QStringLiteral("Result"), false)
{
}

Res_zila::Res_zila() : ResultChoiceForm(QStringLiteral("Res_zila"), QStringLiteral("Result"), false)
{
}

} // namespace results
