/*
 * Passes a table and five caption rows to PersonReturnForm, and extends its handling of Text1 so
 * that entering the box also loads a row of the group.
 */
#include "returns_4_10/performa5.h"

namespace returns_4_10 {

returns_1_3::ReturnTable performa5Table()
{
    return personTable(QStringLiteral("Performa5"), QStringLiteral("nm_comp"), 9);
}

namespace {
PersonReturnForm::Layout performa5Layout()
{
    return {
        performa5Table(),
        QStringLiteral("Performa-5"),
        QStringLiteral(" jkT; ljdkj ds ekuuh; eaf«k;ksa )kjk fuokZpdksa dks izHkkfor fd;k tkuk"),
        {
            {"f'kdk;rdrkZ dk uke o irk"},
            {"ekuuh; ea«kh dk uke@ea«kky;"},
            {"ek0 ea«kh ds fo#) f'kdk;r ds lkis{k C;ksjk"},
            {"f'kdk;r ds lanHkZ esa ftykf/kdkjh@ftyk fuokZpu vf/kdkjh dh vk[;k@d`r dk;Zokgh "
             "dh leh{kkRed fVIi.kh"},
            {"vH;qfDr"},
        },
        420};
}
} // namespace

Performa5::Performa5() : PersonReturnForm(performa5Layout())
{
    nameBoxes({&Text1, &Text2, &Text3, &Text4, &Text5});
}

void Performa5::Text1_GotFocus()
{
    // The base handler goes first, so the body-kind flag is read before loadGroupRow() looks for
    // the group's row.
    PersonReturnForm::Text1_GotFocus();
    loadGroupRow();
}

} // namespace returns_4_10
