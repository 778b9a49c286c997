#include "performa82.h"

namespace returns_4_10 {

namespace {
// Text1 to Text8 fill TOTCAN, CANINF, CANENG, CANAFF, CANGET, CANFREE, CANPAND and CANPUN.
CandidateCountsForm::Layout performa82Layout()
{
    return {
        QStringLiteral("Performa82"),
        QStringLiteral("Per82"),
        QStringLiteral("Performa-8(2)"),
        QStringLiteral("8¼2½  izR;kf'k;ksa ds vkijkf/kd xfrfof/k;ksa dk fooj.k"),
        {
            {"fuokZpu yM+us okys dqy izR;kf'k;ksa dh la[;k"},
            {"vkijkf/kd xfrfof/k;ksa dh lwpuk izLrqr djus okys izR;kf'k;ksa dh la[;k"},
            {"vkijkf/kd xfrfof/k;ksa esa fyIr@fyIr jgus okys izR;kf'k;ksa dh la[;k"},
            {"vkijkf/kd xfrfof/k;ksa  vkfn ds laca/k esa 'kiFk i= izLrqr djus okys izR;kf'k;ksa dh "
             "la[;k",
             "CANAFF"},
            {"nks\"k fl}@nf.M+r izR;kf'k;ksa dh la[;k"},
            {"vkjksieqDr @nks\"k eqDr izR;kf'k;ksa dh la[;k"},
            {"izR;kf'k;ksa dh la[;k ftuds  izdj.k U;k;ky; esa yfEcr gSa"},
            {"vkjksiksa es dkjkokl ;k n.M+ feyus okys izR;kf'k;ksa dh la[;k"},
        },
        QStringLiteral("82")};
}
} // namespace

Performa82::Performa82() : CandidateCountsForm(performa82Layout())
{
    Text1 = figureBoxes().at(0);
    Text2 = figureBoxes().at(1);
    Text3 = figureBoxes().at(2);
    Text4 = figureBoxes().at(3);
    Text5 = figureBoxes().at(4);
    Text6 = figureBoxes().at(5);
    Text7 = figureBoxes().at(6);
    Text8 = figureBoxes().at(7);
}

} // namespace returns_4_10
