#include "results/result.h"

namespace results {

namespace {
struct PradhanCodes : LookupCodes
{
};
} // namespace

Result::Result() : BlockResultForm(QStringLiteral("Result"), QStringLiteral(" xzke iapk;r iz/kku "))
{
    layOutWith({{Label10, Combo2}}); // the gram panchayat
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
