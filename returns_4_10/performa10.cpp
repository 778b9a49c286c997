#include "returns_4_10/performa10.h"

#include "platform/db/dberror.h"
#include "returns_4_10/typedfigures.h"

namespace returns_4_10 {

returns_1_3::ReturnTable performa10Table()
{
    return {QStringLiteral("Performa10"), {QStringLiteral("yr"), QStringLiteral("dnm")}, 7};
}

Performa10::Performa10() : ReturnEntryForm(QStringLiteral("Performa10"), performa10Table())
{
    setWindowTitle(QStringLiteral("Performa-10"));
    fmMain->setCaption(QStringLiteral(" fuokZpu vof/k esa nq?kZVuk chek dk fooj.k"));
    fmMain->setGeometry(0, 0, 760, 440);

    yearDistrictFrame({10, 24, 740, 64}, {10, 16, 100, 34}, {120, 16, 220, 34}, {380, 16, 100, 34},
                      {490, 16, 240, 34});

    auto *details = new forms::Frame(fmMain, QStringLiteral("Frame2"));
    details->setGeometry(10, 96, 740, 280);
    // The count boxes are filtered as well as the remarks.
    addDetailRows(details,
                  {
                      {"nq?kZVuk ds ekeys ¼la[;k½"},
                      {"fuLrkfjr ¼la[;k½"},
                      {"vo'ks\"k ¼la[;k½"},
                      {"vH;qfDr"},
                  },
                  {16, 3, 300, 34, 320, 410, 30, false});
    nameBoxes({&Text1, &Text2, &Text3, &Text4});
    storeBoxesFrom(3); // after sno, yr and dnm
    forms::nameInMessages(Text2, returns_1_3::figureBoxName(1));

    placeButtons(400, 386);
    chainTabs({Combo1, Combo2});
    readsStoredRowIn(Text1);
}

void Performa10::Text1_GotFocus()
{
    loadStoredRow();
}

QVariantList Performa10::keyValues() const
{
    return {Combo1->text(), Combo2->text()};
}

// The disposed-of count must be a number (the row is refused otherwise); the case and
// outstanding counts are kept as typed.
QVariantList Performa10::rowValues() const
{
    return {Combo1->text(), Combo2->text(),
            Text1->text(),  typedFigure(Text2->text(), returns_1_3::figureBoxName(1)),
            Text3->text(),  Text4->text()};
}

} // namespace returns_4_10
