#include "results/result.h"

namespace results {

namespace {
struct PradhanCodes : LookupCodes
{
};
} // namespace

Result::Result() : BlockResultForm(QStringLiteral("Result"), QStringLiteral(" xzke iapk;r iz/kku "))
{
    setRows(6);
    // Left: year, district, gram panchayat, reservation, winner's votes, runner-up's symbol;
    // right: post, block, winner's name and symbol, runner-up's name and votes.
    place(Label17, Combo4, 0, false);
    place(Label2, Combo3, 0, true);
    place(Label14, Combo1, 1, false);
    place(Label16, Combo6, 1, true);
    place(Label10, Combo2, 2, false);
    place(Label3, Text1, 2, true);
    place(Label4, Combo5, 3, false);
    place(Label5, Text2, 3, true);
    place(Label6, Text3, 4, false);
    place(Label7, Text4, 4, true);
    place(Label8, Text5, 5, false);
    place(Label9, Text6, 5, true);

    QWidget *order[] = {Combo4, Combo3, Combo1, Combo6, Combo2,   Text1,    Combo5,  Text2,
                        Text3,  Text4,  Text5,  Text6,  Command6, Command2, Command1};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

LookupCodes &Result::codes()
{
    return forms::state<PradhanCodes>();
}

void Result::loadVariant()
{
    setPost(Combo3, QStringLiteral("iz/kku xzke iapk;r"));
}

void Result::fillEntry(ResultEntry &entry) const
{
    entry.grampan = Combo2->text();
}

void Result::Text1_LostFocus()
{
    filterApostrophes(Text1);
}
void Result::Text2_LostFocus()
{
    filterApostrophes(Text2);
}
void Result::Text4_LostFocus()
{
    filterApostrophes(Text4);
}
void Result::Text5_LostFocus()
{
    filterApostrophes(Text5);
}

} // namespace results
