#include "returns_print/per34_rep.h"

namespace returns_print {

Per34_rep::Per34_rep()
    : ChoiceForm(
          QStringLiteral("Per34_rep"), QStringLiteral("Performa34....."),
          {{QStringLiteral("Combo1"), QStringLiteral("Label1"), QStringLiteral("o\"kZ")},
           {QStringLiteral("Combo2"), QStringLiteral("Label2"), QStringLiteral("ftyk")},
           {QStringLiteral("Combo3"), QStringLiteral("Label3"), QStringLiteral("fodkl[k.M+")}})
{
    Combo1 = box(QStringLiteral("Combo1"));
    Combo2 = box(QStringLiteral("Combo2"));
    Combo3 = box(QStringLiteral("Combo3"));
}

void Per34_rep::load()
{
    fill(Combo1, QStringLiteral("SELECT distinct(yr) FROM Performa34"));
}

void Per34_rep::Combo2_GotFocus()
{
    fill(Combo2, QStringLiteral("Select distinct(dnm) from Performa34 where yr=?"),
         {Combo1->text()});
}

void Per34_rep::Combo3_GotFocus()
{
    fill(Combo3, QStringLiteral("Select distinct(tnm) from Performa34 where yr=? and dnm=?"),
         {Combo1->text(), Combo2->text()});
}

void Per34_rep::Command1_Click()
{
    print(QStringLiteral("Per34_Grouping"), {Combo1->text(), Combo2->text(), Combo3->text()},
          QStringLiteral("Can_Det_Rep34"));
}

} // namespace returns_print
