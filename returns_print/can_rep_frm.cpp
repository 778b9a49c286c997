#include "returns_print/can_rep_frm.h"

namespace returns_print {

Can_rep_frm::Can_rep_frm()
    : ChoiceForm(
          QStringLiteral("Can_rep_frm"), QStringLiteral("Performa1....."),
          {{QStringLiteral("Combo1"), QStringLiteral("Label1"), QStringLiteral("ftyk")},
           {QStringLiteral("Combo2"), QStringLiteral("Label2"), QStringLiteral("fodkl[k.M+")},
           {QStringLiteral("Combo3"), QStringLiteral("Label3"), QStringLiteral("fooj.k")},
           {QStringLiteral("Combo4"), QStringLiteral("Label4"), QStringLiteral("o\"kZ")}})
{
    Combo1 = box(QStringLiteral("Combo1"));
    Combo2 = box(QStringLiteral("Combo2"));
    Combo3 = box(QStringLiteral("Combo3"));
    Combo4 = box(QStringLiteral("Combo4"));
}

void Can_rep_frm::load()
{
    fill(Combo1, QStringLiteral("Select distinct(dnm) from Member_view"));
}

void Can_rep_frm::Combo2_GotFocus()
{
    fill(Combo2, QStringLiteral("Select distinct(tnm) from Member_view where dnm=?"),
         {Combo1->text()});
}

void Can_rep_frm::Combo3_GotFocus()
{
    fill(Combo3, QStringLiteral("Select distinct(snm) from Member_view where dnm=? and tnm=?"),
         {Combo1->text(), Combo2->text()});
}

void Can_rep_frm::Combo4_GotFocus()
{
    fill(Combo4,
         QStringLiteral("Select distinct(yr) from Member_view where dnm=? and tnm=? and snm=?"),
         {Combo1->text(), Combo2->text(), Combo3->text()});
}

void Can_rep_frm::Command1_Click()
{
    print(QStringLiteral("Member_det_Grouping"),
          {Combo1->text(), Combo2->text(), Combo3->text(), Combo4->text()},
          QStringLiteral("Mem_Rep"));
}

} // namespace returns_print
