/*
 * Turns the shared count form into a window kept per block: the constructor moves the inherited
 * boxes and adds a block list, which is refilled from the chosen district.
 */
#include "returns_1_3/per11.h"

#include "platform/forms/scaffold.h"

namespace returns_1_3 {

QString salePurpose(const QString &pcode)
{
    // Not byte-equal to the text nominationPurpose() gives for "11", so neither can stand in for
    // the other in a comparison.
    return pcode == QLatin1String("11") ? QStringLiteral("funsZ'ku i=ksa dh fcØh") : QString();
}

ReturnTable per11Table()
{
    return {
        QStringLiteral("PER11"),
        {QStringLiteral("yr"), QStringLiteral("tnm"), QStringLiteral("snm"), QStringLiteral("dnm")},
        17};
}

Per11::Per11() : CountReturnForm(QStringLiteral("Per11"), per11Table(), salePurpose)
{
    // Year and district side by side, then purpose and block.
    Label14->setGeometry(500, 30, 150, 34);
    Combo1->setGeometry(660, 30, 260, 34);
    Label16 = forms::krutiLabel(Frame1, QStringLiteral("Label16"), QStringLiteral("fodkl[k.M+"),
                                {500, 75, 150, 34});
    Combo2 = forms::krutiChoiceBox(Frame1, QStringLiteral("Combo2"), {660, 75, 260, 34});
    // Set after Combo2 exists, so that the district is passed before the block list that depends
    // on it.
    forms::setTabChain({Combo1, Combo2, Combo6});
}

void Per11::Combo2_GotFocus()
{
    refillBlocks(Combo2, Combo1);
}

} // namespace returns_1_3
