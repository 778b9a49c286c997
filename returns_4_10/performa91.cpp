#include "returns_4_10/performa91.h"

namespace returns_4_10 {

namespace {
UpkeepReturnForm::Layout performa91Layout()
{
    return {QStringLiteral("Performa91"),
            QStringLiteral("Performa-9(1)"),
            QStringLiteral(" fuokZpu lkexzh rFkk eri«kksa ds j[kj[kko dk fooj.k"),
            {
                {"lkexzh dk fooj.k", "matnm"},
                {"dqy miyC/k ¼la[;k½", "tot", true},
                {"fuokZpu esa mi;ksx  ¼la[;k½", "used", true},
                {"fuokZpu ds mijkUr okil izkIr  ¼la[;k½", "bal", true},
                {"miyC/k lkexzh dh orZeku j[kj[kko dh fLFkfr", "rem_con", false, true, 90},
            },
            QStringLiteral("91")};
}
} // namespace

Performa91::Performa91() : UpkeepReturnForm(performa91Layout())
{
    Text1 = textBoxes().at(0);
    Text2 = textBoxes().at(1);
    Text3 = textBoxes().at(2);
    Text4 = textBoxes().at(3);
    Text5 = textBoxes().at(4);
}

} // namespace returns_4_10
