#include "returns_print/per7_rep.h"

namespace returns_print {

namespace {

const YearDistrictReturn kReturns[] = {
    {"7", "Performa7", true, "Per7_Grouping", "Can_Det_Rep7"},
    {"11", "Per11", true, "per11_Grouping", "Can_Det_Rep11"},
    {"91", "Performa91", false, "Per91_Grouping", "Can_Det_Rep91"},
    {"92", "Performa92", false, "Per92_Grouping", "Can_Det_Rep92"},
    {"10", "Performa10", false, "Per10_Grouping", "Can_Det_Rep10"},
};

} // namespace

const YearDistrictReturn *yearDistrictReturn(const QString &code)
{
    for (const YearDistrictReturn &r : kReturns)
        if (code == QLatin1String(r.code))
            return &r;
    return nullptr;
}

Per7_rep::Per7_rep()
    : ChoiceForm(
          QStringLiteral("Per7_rep"), QStringLiteral("Performa7....."),
          {{QStringLiteral("Combo1"), QStringLiteral("Label1"), QStringLiteral("o\"kZ")},
           {QStringLiteral("Combo2"), QStringLiteral("Label2"), QStringLiteral("ftyk")},
           {QStringLiteral("Combo3"), QStringLiteral("Label3"), QStringLiteral("fodkl[k.M+")}})
{
    Combo1 = box(QStringLiteral("Combo1"));
    Combo2 = box(QStringLiteral("Combo2"));
    Combo3 = box(QStringLiteral("Combo3"));
    Label3 = label(QStringLiteral("Label3"));
}

// The years of the return's table; the block box only for the returns printed by block. A
// return the window does not print fills and changes nothing.
void Per7_rep::load()
{
    const YearDistrictReturn *r = yearDistrictReturn(variant());
    if (!r)
        return;
    Label3->setVisible(r->byBlock);
    Combo3->setVisible(r->byBlock);
    // The table name comes from the fixed list of returns, never from typed text.
    fill(Combo1, QStringLiteral("SELECT distinct(yr) FROM ") + QLatin1String(r->table));
}

void Per7_rep::Combo2_GotFocus()
{
    Combo2->clear();
    if (const YearDistrictReturn *r = yearDistrictReturn(variant()))
        fill(Combo2,
             QStringLiteral("Select distinct(dnm) from ") + QLatin1String(r->table) +
                 QStringLiteral(" where yr=?"),
             {Combo1->text()});
}

void Per7_rep::Combo3_GotFocus()
{
    const YearDistrictReturn *r = yearDistrictReturn(variant());
    if (!r || !r->byBlock)
        return;
    fill(Combo3,
         QStringLiteral("Select distinct(tnm) from ") + QLatin1String(r->table) +
             QStringLiteral(" where yr=? and dnm=?"),
         {Combo1->text(), Combo2->text()});
}

// Year, district and, where the return is printed by block, the block, as they stand.
void Per7_rep::Command1_Click()
{
    const YearDistrictReturn *r = yearDistrictReturn(variant());
    if (!r) {
        unload();
        return;
    }
    QStringList texts{Combo1->text(), Combo2->text()};
    if (r->byBlock)
        texts << Combo3->text();
    print(QLatin1String(r->command), texts, QLatin1String(r->report));
}

} // namespace returns_print
