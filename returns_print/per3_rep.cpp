/*
 * Lets the user choose a district, a year and, for variant 31, a block, and prints one of the
 * returns kept in Performa3. These returns share the table, so each list query is narrowed by
 * seat_text, which load() takes from the entry for the variant. byBlock() decides whether the
 * block box is enabled, whether the year list depends on it and whether its text is passed on.
 */
#include "returns_print/per3_rep.h"

namespace returns_print {

namespace {

// The seat-group texts are the values the entry windows store, compared as they stand.
// Only return 3(1) is printed by block.
const SeatGroupReturn kReturns[] = {
    {{"3", "Performa3", "Per_3_Grouping", "Can_Det_Rep3", false},
     "uxj izeq[k@mi uxj izeq[k@lHkkln] uxj fuxe rFkk v/;{k@lnL;] uxj ikfydk ifj‘kn@uxj "
     "iapk;r"},
    {{"31", "Performa3", "Per3_Grouping", "Can_Det_Rep31", true},
     "lnL; xzke iapk;r rFkk iz/kku xzke iapk;r"},
    {{"32", "Performa3", "Per32_Grouping", "Can_Det_Rep32", false},
     "lnL; {ks«k iapk;r rFkk lnL; ftyk iapk;r"},
    {{"33", "Performa3", "Per32_Grouping", "Can_Det_Rep33", false},
     "v/;{k@mik/;{k ftyk iapk;r ,oa izeq[k] T;s‘B mi izeq[k rFkk dfu‘B mi izeq[k {ks«k iapk;r"},
};

} // namespace

const SeatGroupReturn *seatGroupReturn(const QString &code)
{
    return findReturn(kReturns, code);
}

Per3_rep::Per3_rep()
    : ChoiceForm(QStringLiteral("Per3_rep"), QStringLiteral("Performa3....."),
                 {{1, kDistrictCaption}, {2, kBlockCaption}, {3, kYearCaption}})
{
}

// Answers from the table entry of the loaded variant; an unknown variant counts as not by block.
bool Per3_rep::byBlock() const
{
    const SeatGroupReturn *r = seatGroupReturn(variant());
    return r && r->byBlock;
}

void Per3_rep::load()
{
    const SeatGroupReturn *r = seatGroupReturn(variant());
    // The focus handlers bind this text too, so it is set before any list is filled.
    seat_text = r ? QString::fromUtf8(r->seatGroup) : QString();
    Combo2->setEnabled(byBlock());
    label(QStringLiteral("Label2"))->setEnabled(byBlock());
    if (r)
        fill(Combo1,
             QStringLiteral("SELECT distinct(dnm) FROM Performa3 where seatnm=? order by dnm"),
             {seat_text});
}

void Per3_rep::Combo2_GotFocus()
{
    fill(
        Combo2,
        QStringLiteral("Select distinct(tnm) from Performa3 where dnm=? and seatnm=? order by tnm"),
        {Combo1->text(), seat_text});
}

void Per3_rep::Combo3_GotFocus()
{
    // With a block the years are those of the chosen district and block; otherwise Combo2 is
    // disabled and its text must stay out of the query.
    if (byBlock())
        fill(Combo3,
             QStringLiteral("Select distinct(yr) from Performa3 where dnm=? and tnm=? and seatnm=? "
                            "order by yr"),
             {Combo1->text(), Combo2->text(), seat_text});
    else
        fill(Combo3,
             QStringLiteral(
                 "Select distinct(yr) from Performa3 where dnm=? and seatnm=? order by yr"),
             {Combo1->text(), seat_text});
}

// Returns 3(1) to 3(3) pass their seat group as the last parameter of their command, so that
// a report lists and sums only its own return's rows.
void Per3_rep::Command1_Click()
{
    // Each branch follows the parameters of its command. Variant 31 gives dnm, tnm, yr, seatnm for
    // Per3_Grouping, and 32 and 33 give dnm, yr, seatnm for Per32_Grouping. Variant 3 gives just
    // dnm, yr, because Per_3_Grouping selects its rows by city='Y' and has no seat group
    // parameter.
    QStringList texts;
    if (variant() == QLatin1String("3"))
        texts = {Combo1->text(), Combo3->text()};
    else if (byBlock())
        texts = {Combo1->text(), Combo2->text(), Combo3->text(), seat_text};
    else
        texts = {Combo1->text(), Combo3->text(), seat_text};
    // For an unknown variant the entry is null, so the texts go unused and the window closes
    // without a report.
    printReturn(seatGroupReturn(variant()), texts);
}

} // namespace returns_print
