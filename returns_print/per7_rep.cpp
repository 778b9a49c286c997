#include "returns_print/per7_rep.h"

namespace returns_print {

namespace {

const PrintedReturn kReturns[] = {
    {"7", "Performa7", "Per7_Grouping", "Can_Det_Rep7", true},
    {"11", "Per11", "per11_Grouping", "Can_Det_Rep11", true},
    {"91", "Performa91", "Per91_Grouping", "Can_Det_Rep91", false},
    {"92", "Performa92", "Per92_Grouping", "Can_Det_Rep92", false},
    {"10", "Performa10", "Per10_Grouping", "Can_Det_Rep10", false},
};

} // namespace

const PrintedReturn *yearDistrictReturn(const QString &code)
{
    return findReturn(kReturns, code);
}

Per7_rep::Per7_rep()
    : CascadeForm(QStringLiteral("Per7_rep"), QStringLiteral("Performa7....."),
                  {{1, kYearCaption}, {2, kDistrictCaption}, {3, kBlockCaption}})
{
    Label3 = label(QStringLiteral("Label3"));
}

// Year, district and, where the return is printed by block, the block.
std::optional<CascadeForm::Cascade> Per7_rep::cascade() const
{
    const PrintedReturn *r = yearDistrictReturn(variant());
    if (!r)
        return std::nullopt;
    Cascade c{QLatin1String(r->table),
              {QStringLiteral("yr"), QStringLiteral("dnm")},
              QLatin1String(r->command),
              QLatin1String(r->report)};
    if (r->byBlock)
        c.columns << QStringLiteral("tnm");
    return c;
}

// The block box only for the returns printed by block. A return the window does not print
// fills and changes nothing.
void Per7_rep::load()
{
    if (const PrintedReturn *r = yearDistrictReturn(variant())) {
        Label3->setVisible(r->byBlock);
        Combo3->setVisible(r->byBlock);
    }
    CascadeForm::load();
}

} // namespace returns_print
