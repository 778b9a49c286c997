/*
 * Describes the window as data, a table, captions and six rows, and leaves building, loading and
 * saving to PersonReturnForm.
 */
#include "returns_4_10/performa42.h"

namespace returns_4_10 {

returns_1_3::ReturnTable performa42Table()
{
    return personTable(QStringLiteral("Performa42"), QStringLiteral("enm"), 10);
}

namespace {
// A free function, since the base constructor needs the layout before any member of Performa42
// exists.
PersonReturnForm::Layout performa42Layout()
{
    return {performa42Table(),
            QStringLiteral("Performa-4(2)"),
            QStringLiteral(" fuokZpu dk;Z eas vfu;ferrk gsrq mRrjnk;h "
                           "vf/kdkfj;ksa@deZpkfj;ksa ds laca/k esa lwpuk "),
            {
                {"vf/kdkjh@deZpkjh dk uke"},
                {"inuke"},
                {"foHkkx dk uke@ rSukrh dk LFkku"},
                {"fuokZpu esa dh xbZ vfu;ferrk ds laca/k esa lw{e fVIi.kh"},
                // The action taken and the remarks are multi-line boxes.
                {"ftykf/kdkjh@ftyk fuokZpu vf/kdkjh )kjk lacaf/kr vf/kdkjh@deZpkjh ds fo#) dh xbZ "
                 "dk;Zokgh@lw{e fVIi.kh",
                 true, 70},
                {"vH;qfDr", true, 70},
            },
            500};
}
} // namespace

Performa42::Performa42() : PersonReturnForm(performa42Layout())
{
    // The members follow the order of the layout rows, so moving a row there changes which box
    // each name means.
    nameBoxes({&Text1, &Text2, &Text3, &Text4, &Text5, &Text6});
}

} // namespace returns_4_10
