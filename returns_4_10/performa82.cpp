/*
 * Defines a window of eight candidate counts through a layout alone; CandidateCountsForm receives
 * it and the constructor only names the boxes.
 */
#include "returns_4_10/performa82.h"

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
             "la[;k"},
            {"nks\"k fl}@nf.M+r izR;kf'k;ksa dh la[;k"},
            {"vkjksieqDr @nks\"k eqDr izR;kf'k;ksa dh la[;k"},
            {"izR;kf'k;ksa dh la[;k ftuds  izdj.k U;k;ky; esa yfEcr gSa"},
            {"vkjksiksa es dkjkokl ;k n.M+ feyus okys izR;kf'k;ksa dh la[;k"},
        }};
}
} // namespace

Performa82::Performa82() : CandidateCountsForm(performa82Layout())
{
    // Keep this list as long as the layout and in its order: the sixth row's box is Text6, which
    // fills CANFREE.
    nameBoxes({&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8});
}

} // namespace returns_4_10
