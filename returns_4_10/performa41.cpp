/*
 * Lays out four choices, six figure boxes and a remark, and carries one row between them and the
 * table Performa41. Control follows the tab order: entering Combo3 lists blocks for the district
 * in Combo2, and entering Text1 reads the body-kind flag before the stored row is loaded.
 * keyValues() and rowValues() both take savedCity() rather than the text of Combo4. The typed
 * figures leave through performa41Values() and come back through showStoredRow(), which picks its
 * columns by position.
 */
#include "returns_4_10/performa41.h"

#include "geography/lookups.h"
#include "platform/db/dberror.h"
#include "platform/forms/scaffold.h"
#include "platform/forms/storedcolumns.h"
#include "returns_4_10/entryrules.h"

#include <array>

namespace returns_4_10 {

Performa41::Performa41() : BodyReturnForm(QStringLiteral("Performa41"), performa41Table())
{
    setWindowTitle(QStringLiteral("Performa-4(1)"));
    fmMain->setCaption(QStringLiteral(" f'kdk;rh i«kksa dk fuLrkj.k "));
    fmMain->setGeometry(0, 0, 900, 640);

    // Choices.
    auto *choices = yearDistrictFrame({10, 24, 880, 110}, {10, 14, 120, 34}, {140, 14, 240, 34},
                                      {400, 14, 250, 34}, {660, 14, 200, 34});
    Combo3 = choiceBox(choices, QStringLiteral("Combo3"));
    Combo4 = choiceBox(choices, QStringLiteral("Combo4"));
    label(choices, QStringLiteral("Label3"), QStringLiteral("fodkl[k.M+"))
        ->setGeometry(10, 60, 120, 34);
    Combo3->setGeometry(140, 60, 240, 34);
    label(choices, QStringLiteral("Label4"), QStringLiteral("f«kLrjh; iapk;r@ukxj fudk;"))
        ->setGeometry(400, 60, 250, 34);
    Combo4->setGeometry(660, 60, 200, 34);

    // Figures: received, disposed of, pending, a frame each; the district-level box first in
    // each pair. The boxes are in the plain font.
    struct FigureFrame
    {
        const char *caption; // none for the received complaints
        int top;
        int height;
        // Top of the first row inside the frame: 22 where a caption takes the upper edge, 10 where
        // there is none.
        int firstRow;
        const char *rows[2];
    };
    const FigureFrame figures[3] = {
        {nullptr,
         140,
         100,
         10,
         {"ftys esa lh/ks izkIr f'kdk;rksa dh la[;k",
          "jkT; fuokZpu vk;ksx ls izkIr f'kdk;rksa dh la[;k"}},
        {"fuLrkfjr f'kdk;rksa dk fooj.k",
         246,
         110,
         22,
         {"ftyk Lrjh; f'kdk;rsa", "jkT; fuokZpu vk;ksx ls izkIr f'kdk;rsa"}},
        {"vo'ks\"k",
         362,
         110,
         22,
         {"ftyk Lrjh; f'kdk;rsa", "jkT; fuokZpu vk;ksx ls izkIr f'kdk;rsa"}},
    };
    for (int f = 0; f < 3; ++f) {
        const FigureFrame &ff = figures[f];
        auto *frame = new forms::Frame(fmMain, QStringLiteral("Frame%1").arg(f + 2),
                                       ff.caption ? QString::fromUtf8(ff.caption) : QString());
        if (ff.caption)
            frame->setKrutiFont(true);
        frame->setGeometry(10, ff.top, 880, ff.height);
        for (int r = 0; r < 2; ++r) {
            // Frame and row give the box number: f = 1, r = 1 makes Text4 with Label8, the labels
            // running on from Label3 and Label4 above. Its y is 22 + 44 = 66, so the box ends at
            // 100 in a frame 110 high.
            const int n = 2 * f + r + 1;
            const int y = ff.firstRow + 44 * r;
            label(frame, QStringLiteral("Label%1").arg(n + 4), QString::fromUtf8(ff.rows[r]))
                ->setGeometry(10, y, 660, 34);
            auto *box = new forms::TextBox(frame, QStringLiteral("Text%1").arg(n));
            box->setGeometry(690, y, 170, 34);
            m_boxes << box;
        }
    }
    // Must come before the lines below that use Text1 to Text6 by value, as nothing else here sets
    // these members.
    nameBoxes({&Text1, &Text2, &Text3, &Text4, &Text5, &Text6});
    auto *remarks = forms::krutiFrame(fmMain, QStringLiteral("Frame5"), QStringLiteral("vH;qfDr"),
                                      {10, 478, 880, 96});
    Text8 = new forms::TextBox(remarks, QStringLiteral("Text8"));
    Text8->setMultiLine(true);
    Text8->setKrutiFont(true);
    Text8->setGeometry(10, 24, 860, 62);
    forms::storedIn({{Text1, "Performa41.dist_comp"},
                     {Text2, "Performa41.st_comp"},
                     {Text3, "Performa41.s_dist_comp"},
                     {Text4, "Performa41.s_st_comp"},
                     {Text5, "Performa41.r_dist_comp"},
                     {Text6, "Performa41.r_st_comp"},
                     {Text8, "Performa41.rem"}});
    // Appended after the six figure boxes, so the remark is last in m_boxes.
    m_boxes << Text8;
    returns_1_3::nameFigureBoxes(std::array{Text1, Text2, Text3, Text4, Text5, Text6});

    placeButtons(530, 588);
    chainTabs({Combo1, Combo2, Combo3, Combo4});
    readsStoredRowIn(Text1);
    namesRowBy({Combo1, Combo2, Combo3, Combo4});

    filterApostrophes(Text8);
}

void Performa41::resetBoxes()
{
    // The base resets its own boxes first; the block list is this class's addition and is filled
    // again only when Combo3 is entered.
    BodyReturnForm::resetBoxes();
    Combo3->clear();
}

// The list is emptied before the read and again when the read fails, so neither old nor half-read
// blocks stay on offer. Update mode offers only blocks already stored; entry mode goes through the
// district code.
void Performa41::Combo3_GotFocus()
{
    Combo3->clear();
    if (!forms::readOrTell(QStringLiteral("The blocks of the district"), [&] {
            if (updateMode()) {
                forms::fillCombo(Combo3, storedValues(QStringLiteral("tnm"), true));
                return;
            }
            // A district that names no row lists no blocks (not those of the district before).
            const std::optional<int> dcd = geography::districtCode(Combo2->text());
            if (!dcd)
                return;
            // Reached only for a known district; an unknown one leaves the code found before it in
            // m_dcd.
            m_dcd = *dcd;
            forms::fillCombo(Combo3, geography::blockNames(m_dcd));
        }))
        Combo3->clear();
}

// The flag is read first because savedCity() is part of the key of the row to load.
void Performa41::Text1_GotFocus()
{
    readCityFlag();
    loadStoredRow();
}

// The typed boxes from their columns; the computed totals are not shown.
void Performa41::showStoredRow(const QVariantList &row)
{
    // The positions skip 6, 9 and 12, one after each pair of figures, so a running index would
    // fill Text3 from the wrong column.
    const std::pair<forms::TextBox *, int> fields[] = {
        {Text1, 4}, {Text2, 5}, {Text3, 7}, {Text4, 8}, {Text5, 10}, {Text6, 11}, {Text8, 13}};
    for (const auto &[box, pos] : fields)
        loadField(box, row.value(pos));
}

QVariantList Performa41::keyValues() const
{
    return {Combo1->text(), Combo2->text(), Combo3->text(), savedCity()};
}

QVariantList Performa41::rowValues() const
{
    return performa41Values(
        Combo1->text(), Combo2->text(), Combo3->text(),
        {Text1->text(), Text2->text(), Text3->text(), Text4->text(), Text5->text(), Text6->text()},
        Text8->text(), savedCity());
}

} // namespace returns_4_10
