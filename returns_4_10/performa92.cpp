/*
 * Describes three boxes to UpkeepReturnForm, which builds, loads and saves them, and then names
 * them Text1 to Text3.
 */
#include "returns_4_10/performa92.h"

namespace returns_4_10 {

namespace {
UpkeepReturnForm::Layout performa92Layout()
{
    // No box is marked as a figure, so rowValues passes the three texts on without a number check;
    // the order must match the table's columns after dnm.
    return {QStringLiteral("Performa92"),
            QStringLiteral("Performa-9(2)"),
            QStringLiteral(" fuokZpu vfHkys[kksa ¼fuokZpu esa ukekadu ds fnukad ls fuokZpu dh ?kks"
                           "\"k.kk ds i'pkr rd visf{kr vfHkys[k ½ ds j[kj[kko dk fooj.k"),
            {
                {"fuokZpu vfHkys[k dk fooj.k    ¼izi«k@iaftdk½", "mat"},
                // The units are kept as typed, words included.
                {"fuokZpu vfHkys[k dh bdkbZ ¼la[;k½", "unit"},
                {"fuokZpu vfHkys[k ds j[kj[kko dk LFkku ,oa orZeku fLFkfr ds laca/k esa laf{kIr "
                 "fVIi.kh",
                 "rem", false, false, 70},
            }};
}
} // namespace

Performa92::Performa92() : UpkeepReturnForm(performa92Layout())
{
    nameBoxes({&Text1, &Text2, &Text3});
}

} // namespace returns_4_10
