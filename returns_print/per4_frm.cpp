/*
 * Offers the districts, body kinds and years stored for one of four returns, then prints the
 * chosen group. The variant picks a row of kReturns, and that row names the table the district and
 * year lists are read from. The years depend on the district and body kind chosen before them, so
 * their list is rebuilt whenever its box gets the focus.
 */
#include "returns_print/per4_frm.h"

namespace returns_print {

namespace {

const PrintedReturn kReturns[] = {
    {"41", "Performa41", "Per41_Grouping", "Can_Det_Rep41", false},
    {"42", "Performa42", "Per42_Grouping", "Can_Det_Rep42", false},
    {"5", "Performa5", "Per5_Grouping", "Can_Det_Rep5", false},
    {"6", "Performa6", "Per6_Grouping", "Can_Det_Rep6", false},
};

} // namespace

const PrintedReturn *bodyKindReturn(const QString &code)
{
    return findReturn(kReturns, code);
}

QString bodyKindLetter(const QString &bodyKindText)
{
    return bodyKindText == QString::fromUtf8(kUrbanItem) ? QStringLiteral("Y")
                                                         : QStringLiteral("N");
}

Per4_frm::Per4_frm()
    : ChoiceForm(QStringLiteral("Per4_frm"), QStringLiteral("Performa-4(1)(2) & 5 ....."),
                 {{1, kDistrictCaption}, {3, kDescriptionCaption}, {4, kYearCaption}})
{
}

void Per4_frm::load()
{
    // The table name comes from the fixed list of returns, never from typed text.
    if (const PrintedReturn *r = bodyKindReturn(variant()))
        fill(Combo1, QStringLiteral("Select distinct(dnm) from ") + QLatin1String(r->table) +
                         QStringLiteral(" order by dnm"));
}

void Per4_frm::Combo3_GotFocus()
{
    // Emptied first, so that coming back to the box does not list the two kinds twice.
    Combo3->clear();
    Combo3->addItem(QString::fromUtf8(kThreeTierItem));
    Combo3->addItem(QString::fromUtf8(kUrbanItem));
}

void Per4_frm::Combo4_GotFocus()
{
    // Set before the query, which binds it as city: with the three-tier item chosen, only years of
    // the district's rows with city N are listed.
    city_flag = bodyKindLetter(Combo3->text());
    Combo4->clear();
    if (const PrintedReturn *r = bodyKindReturn(variant()))
        fill(Combo4,
             QStringLiteral("Select distinct(yr) from ") + QLatin1String(r->table) +
                 QStringLiteral(" where dnm=? and city=? order by yr"),
             {Combo1->text(), city_flag});
}

// The body kind printed is the one the box shows now, whatever the year list was made for.
void Per4_frm::Command1_Click()
{
    city_flag = bodyKindLetter(Combo3->text());
    // The values go as year, district, body-kind letter, not in the order the boxes are chosen.
    printReturn(bodyKindReturn(variant()), {trimBlanks(Combo4->text()), Combo1->text(), city_flag});
}

} // namespace returns_print
