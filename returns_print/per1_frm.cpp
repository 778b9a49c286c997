/*
 * Lets the user choose a district, a description and a year for one of the nomination returns, and
 * prints it. The variant picks an entry of kReturns, whose purpose text load() keeps in
 * purpose_text for the later list queries. Variant 21a takes its own path throughout: another
 * table, no description and another parameter order. The other entries share PER1_Grouping, so
 * Dn() holds one result for them together, that of the last run.
 */
#include "returns_print/per1_frm.h"

namespace returns_print {

namespace {

// The purpose texts are the values the entry window stores, compared as they stand.
const NominationReturn kReturns[] = {
    {{"1", "nom_paper", "PER1_Grouping", "Can_Det_Rep1", false},
     "izknsf”kd fuokZpu {ks«kksa dk fooj.k"},
    {{"12", "nom_paper", "PER1_Grouping", "Can_Det_Rep12", false}, "izkIr@tek uke funsZ“ku i«k"},
    {{"13", "nom_paper", "PER1_Grouping", "Can_Det_Rep13", false},
     "fujLr fd;s x;s uke funsZ“ku i«k"},
    {{"14", "nom_paper", "PER1_Grouping", "Can_Det_Rep14", false}, "oS/k uke funsZ“ku i«k"},
    {{"15", "nom_paper", "PER1_Grouping", "Can_Det_Rep15", false},
     "okil fy;s x;s uke funsZ“ku i«k"},
    {{"16", "nom_paper", "PER1_Grouping", "Can_Det_Rep16", false},
     "lfojks/k fuokZpu gsrq mEehnokjksa ds uke funsZ“ku i«k"},
    {{"21", "nom_paper", "PER1_Grouping", "Can_Det_Rep21", false},
     "fufoZjks/k fuokZfpr mEehnokjksa dk fooj.k"},
    {{"22", "nom_paper", "PER1_Grouping", "Can_Det_Rep22", false},
     "lfojks/k fuokZfpr mEehnokjksa dk fooj.k"},
    {{"23", "nom_paper", "PER1_Grouping", "Can_Det_Rep23", false}, "fjDr in@LFkkuksa dk fooj.k"},
    {{"21a", "Performa21A", "Per21a_Grouping", "Can_Det_Rep21A", false}, ""},
};

} // namespace

// The code is compared exactly, including case: "21a" is found and "21A" gives nullptr.
const NominationReturn *nominationReturn(const QString &code)
{
    return findReturn(kReturns, code);
}

// The numbers skip 2, so Combo2 stays null in this window and must not be used.
Per1_frm::Per1_frm()
    : ChoiceForm(QStringLiteral("Per1_frm"), QStringLiteral("Performa1....."),
                 {{1, kDistrictCaption}, {3, kDescriptionCaption}, {4, kYearCaption}})
{
}

bool Per1_frm::unopposedPlaces() const
{
    return variant() == QLatin1String("21a");
}

void Per1_frm::load()
{
    const NominationReturn *r = nominationReturn(variant());
    // Set before the first fill, since the focus handlers bind it as well. For an unknown variant
    // it is empty, no list is filled here, and the report button just closes the window through
    // printReturn().
    purpose_text = r ? QString::fromUtf8(r->purpose) : QString();
    // 2(1)-A has no description: its box and label are disabled.
    Combo3->setEnabled(!unopposedPlaces());
    label(QStringLiteral("Label3"))->setEnabled(!unopposedPlaces());
    if (!r)
        return;
    if (unopposedPlaces())
        fill(Combo1, QStringLiteral("Select distinct(dnm) from Performa21A order by dnm"));
    else
        fill(Combo1,
             QStringLiteral("Select distinct(dnm) from nom_paper where purpose=? order by dnm"),
             {purpose_text});
}

// Holds the window's own description once when the district has rows of the return.
void Per1_frm::Combo3_GotFocus()
{
    fill(Combo3,
         QStringLiteral("Select distinct(purpose) from nom_paper where dnm=? and purpose=?"),
         {Combo1->text(), purpose_text});
}

void Per1_frm::Combo4_GotFocus()
{
    // The 21a query binds the district alone, as that table is read without a purpose.
    if (unopposedPlaces())
        fill(Combo4, QStringLiteral("Select distinct(yr) from Performa21A where dnm=? order by yr"),
             {Combo1->text()});
    else
        fill(Combo4,
             QStringLiteral(
                 "Select distinct(yr) from nom_paper where dnm=? and purpose=? order by yr"),
             {Combo1->text(), purpose_text});
}

void Per1_frm::Command1_Click()
{
    const NominationReturn *r = nominationReturn(variant());
    // The texts must match the parameters of the command: Per21a_Grouping takes yr, dnm, so the
    // year comes first, while PER1_Grouping takes dnm, purpose, yr. The purpose is passed as it
    // stands in Combo3, not from purpose_text.
    if (unopposedPlaces())
        printReturn(r, {Combo4->text(), Combo1->text()});
    else
        printReturn(r, {Combo1->text(), Combo3->text(), Combo4->text()});
}

} // namespace returns_print
