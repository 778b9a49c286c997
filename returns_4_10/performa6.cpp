/*
 * Builds a window of five counts and a remark and ties it to one row of Performa6. Entering Text1
 * reads the body-kind flag and then loads the row that keyValues() names. On the way back
 * rowValues() turns the counts into numbers and keeps the remark as text.
 */
#include "returns_4_10/performa6.h"

#include "platform/db/dberror.h"
#include "returns_4_10/entryrules.h"
#include "returns_4_10/typedfigures.h"

#include <array>

namespace returns_4_10 {

returns_1_3::ReturnTable performa6Table()
{
    return {QStringLiteral("Performa6"),
            {QStringLiteral("yr"), QStringLiteral("dnm"), QStringLiteral("city")},
            10};
}

Performa6::Performa6() : BodyReturnForm(QStringLiteral("Performa6"), performa6Table())
{
    setWindowTitle(QStringLiteral("Performa-6"));
    fmMain->setCaption(
        QStringLiteral(" izR;kf'k;ksa )kjk vkn'kZ vkpj.k¼vkpkj O;ogkj½ lafgrk rFkk fuokZpu "
                       "fof/k;ksa@vkns'kksa ds mYya?ku dh lwpuk dk fooj.k "));
    fmMain->setGeometry(0, 0, 900, 680);

    Combo4 = yearDistrictBodyChoices();

    auto *details = new forms::Frame(fmMain, QStringLiteral("Frame2"));
    details->setGeometry(10, 140, 880, 480);
    // Every box, the counts included, replaces its apostrophes on leaving.
    addDetailRows(
        details,
        {
            {"fuokZpu izpkj izlkj@ikWyhFkhu dk iz;ksx djus okys izR;kf'k;ksa dh la[;k"},
            {"Hkw@Hkou Lokfe;ksa dh vuqefr ds fcuk Hkou@nhokj ij fuokZpu lkexzh pLik djus@fy[kus "
             "okys izR;kf'k;ksa dh la[;k"},
            {"fuokZpu gsrq fu/kkZfjr vf/kdre O;; dh /kujkf'k ls vf/kd /kujkf'k O;; djus okys "
             "izR;kf'k;ksa dh la[;k"},
            {"dqy fuokZpu yM+us okys izR;kf'k;ksa dh la[;k"},
            {"O;; izLrqr djus okys izR;kf'k;ksa dh la[;k"},
            {"vH;qfDr"},
        },
        {14, 4, 560, 70, 580, 280, 6});
    // Sets the members that the calls below use by value, so it has to stay ahead of them.
    nameBoxes({&Text1, &Text2, &Text3, &Text4, &Text5, &Text6});
    storeBoxesFrom(3); // after sno, yr and dnm
    returns_1_3::nameFigureBoxes(std::array{Text1, Text2, Text3, Text4, Text5});

    placeButtons(530, 630);
    chainTabs({Combo1, Combo2, Combo4});
    readsStoredRowIn(Text1);
    namesRowBy({Combo1, Combo2, Combo4});
}

void Performa6::Text1_GotFocus()
{
    readCityFlag();
    loadStoredRow();
}

// The values stand in the order of the key columns in performa6Table(): yr, dnm, city.
QVariantList Performa6::keyValues() const
{
    return {Combo1->text(), Combo2->text(), savedCity()};
}

// The body kind comes last here although it is third in the key. The nine values leave out sno,
// the first of the table's columns.
QVariantList Performa6::rowValues() const
{
    QVariantList values{Combo1->text(), Combo2->text()};
    const forms::TextBox *counts[] = {Text1, Text2, Text3, Text4, Text5};
    for (int i = 0; i < 5; ++i) {
        // A count that is not a number refuses the row. The index starts at 0, so i = 1 checks
        // Text2 under figureBoxName(1).
        values << typedFigure(counts[i]->text(), returns_1_3::figureBoxName(i));
    }
    values << Text6->text() << savedCity();
    return values;
}

} // namespace returns_4_10
