/*
 * Hands UpkeepReturnForm a table of captions and columns, from which the base constructor builds
 * the boxes before Text1 to Text5 are pointed at them.
 */
#include "returns_4_10/performa91.h"

namespace returns_4_10 {

namespace {
UpkeepReturnForm::Layout performa91Layout()
{
    // Box order is column order after sno, yr and dnm: matnm is column 3, rem_con column 7.
    return {QStringLiteral("Performa91"),
            QStringLiteral("Performa-9(1)"),
            QStringLiteral(" fuokZpu lkexzh rFkk eri«kksa ds j[kj[kko dk fooj.k"),
            {
                {"lkexzh dk fooj.k", "matnm"},
                {"dqy miyC/k ¼la[;k½", "tot", true},
                {"fuokZpu esa mi;ksx  ¼la[;k½", "used", true},
                {"fuokZpu ds mijkUr okil izkIr  ¼la[;k½", "bal", true},
                {"miyC/k lkexzh dh orZeku j[kj[kko dh fLFkfr", "rem_con", false, true, 90},
            }};
}
} // namespace

Performa91::Performa91() : UpkeepReturnForm(performa91Layout())
{
    nameBoxes({&Text1, &Text2, &Text3, &Text4, &Text5});
}

} // namespace returns_4_10
