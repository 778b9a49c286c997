#include "performa8.h"

namespace returns_4_10 {

namespace {
CandidateCountsForm::Layout performa8Layout()
{
    return {QStringLiteral("Performa8"),
            QStringLiteral("Per8"),
            QStringLiteral("Performa-8"),
            QStringLiteral(" 8 izR;kf'k;ksa dk ikfjokfjd@O;fDrxr fooj.k "),
            {
                {"fuokZpu yM+us okys dqy izR;kf'k;ksa dh la[;k", "TOTCAN"},
                {"02 rd", "CH1", "ikfjokfjd dk fooj.k thfor cPpksa dh laa[;k", false, true},
                {"02 ls vf/kd", "CH2", nullptr, false, true},
                {"fuj{kj", "ED1", "'kSf{kd ;ksX;rk", true, true},
                {"lk{kj@d{kk 8", "ED2", nullptr, false, true},
                {"gkbZLdwy", "ED3", nullptr, false, true},
                {"b.VjehfM,V", "ED4", nullptr, false, true},
                {"LUkkrd", "ED5", nullptr, false, true},
                {"cPpksa dh f'k{kk ij O;; djus okys izR;kf'k;ksa dh la[;k", "EDEXP"},
            },
            QStringLiteral("8")};
}
} // namespace

Performa8::Performa8() : CandidateCountsForm(performa8Layout())
{
    Text1 = figureBoxes().at(0);
    Text2 = figureBoxes().at(1);
    Text3 = figureBoxes().at(2);
    Text4 = figureBoxes().at(3);
    Text5 = figureBoxes().at(4);
    Text6 = figureBoxes().at(5);
    Text7 = figureBoxes().at(6);
    Text8 = figureBoxes().at(7);
    Text9 = figureBoxes().at(8);
}

} // namespace returns_4_10
