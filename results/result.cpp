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
    storeIn({QStringLiteral("Result_Pradhan")});
    // Text1_LostFocus, Text2_LostFocus, Text4_LostFocus, Text5_LostFocus; the votes boxes keep
    // what is typed.
    filterOnLeave({Text1, Text2, Text4, Text5});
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

} // namespace results
