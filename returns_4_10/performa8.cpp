/*
 * Supplies the captions and table name from which CandidateCountsForm builds the window, then
 * gives its nine boxes their member names.
 */
#include "returns_4_10/performa8.h"

namespace returns_4_10 {

namespace {
// Text1 to Text9 fill TOTCAN, CH1, CH2, ED1 to ED5 and EDEXP, in this order.
CandidateCountsForm::Layout performa8Layout()
{
    // The first string is the form's name and the second its table, which differ here.
    return {QStringLiteral("Performa8"),
            QStringLiteral("Per8"),
            QStringLiteral("Performa-8"),
            QStringLiteral(" 8 izR;kf'k;ksa dk ikfjokfjd@O;fDrxr fooj.k "),
            {
                {"fuokZpu yM+us okys dqy izR;kf'k;ksa dh la[;k"},
                {"02 rd", "ikfjokfjd dk fooj.k thfor cPpksa dh laa[;k", false, true},
                {"02 ls vf/kd", nullptr, false, true},
                {"fuj{kj", "'kSf{kd ;ksX;rk", true, true},
                {"lk{kj@d{kk 8", nullptr, false, true},
                {"gkbZLdwy", nullptr, false, true},
                {"b.VjehfM,V", nullptr, false, true},
                {"LUkkrd", nullptr, false, true},
                {"cPpksa dh f'k{kk ij O;; djus okys izR;kf'k;ksa dh la[;k"},
            }};
}
} // namespace

Performa8::Performa8() : CandidateCountsForm(performa8Layout())
{
    // Runs after the base constructor, which got the nine rows. The fourth row's box becomes Text4
    // and so counts for ED1.
    nameBoxes({&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9});
}

} // namespace returns_4_10
