/*
 * Hands six caption rows to CandidateCountsForm, which does the work of the window, and names the
 * resulting boxes.
 */
#include "returns_4_10/performa81.h"

namespace returns_4_10 {

namespace {
// Text1 to Text6 fill TOTCAN, INC, PAN, INCPAN, PROP and OTH, in this order.
CandidateCountsForm::Layout performa81Layout()
{
    return {QStringLiteral("Performa81"),
            QStringLiteral("Per81"),
            QStringLiteral("Performa-8(1)"),
            QStringLiteral("8¼1½ izR;kf'k;ksa dh vk;@lEifr dk fooj.k"),
            {
                {"fuokZpu yM+us okys dqy izR;kf'k;ksa dh la[;k"},
                {"vk; ds Lkzksr dk C;ksjk nsus okys izR;kkf'k;ksa dh la[;k",
                 "O;fDrxr@ikfjokfjd vk; dk fooj.k", false, true},
                {"iSu uEcj@dkMZ /kkjd izR;kkf'k;ksa dh la[;k", nullptr, false, true},
                {"vk;dj Hkqxrku yfEcr laca?kh izR;kkf'k;ksa dh la[;k", nullptr, false, true},
                {"py vpy lEifRr dk C;ksjk nsus okys izR;kkf'k;ksa dh la[;k", nullptr, false, true},
                {"vk;dj ls fHkUu ljdkjh cdk;knkj izR;kkf'k;ksa dh la[;k", nullptr, false, true},
            }};
}
} // namespace

Performa81::Performa81() : CandidateCountsForm(performa81Layout())
{
    // Six names for six rows: the fifth row's box becomes Text5, whose count goes to PROP.
    nameBoxes({&Text1, &Text2, &Text3, &Text4, &Text5, &Text6});
}

} // namespace returns_4_10
