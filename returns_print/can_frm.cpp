#include "returns_print/can_frm.h"

#include "shell/globals.h"

namespace returns_print {

namespace {

// The district list is that of the geography: no return table is read.
const PrintedReturn kReturns[] = {
    {"8", nullptr, "Per8_Grouping", "Can_Det_Rep8", false},
    {"81", nullptr, "Per81_Grouping", "Can_Det_Rep81", false},
    {"82", nullptr, "Per82_Grouping", "Can_Det_Rep82", false},
};

} // namespace

const PrintedReturn *candidateReturn(const QString &code)
{
    return findReturn(kReturns, code);
}

can_frm::can_frm()
    : ChoiceForm(QStringLiteral("can_frm"), QStringLiteral("Candidate Details...."),
                 {{1, kDistrictCaption}, {2, kYearCaption}})
{
}

// Every district of the geography, whether or not the return has rows for it.
void can_frm::load()
{
    fill(Combo1, QStringLiteral("Select distinct(dnm) from Dist order by dnm"));
    Combo2->clear();
    // The years the window offers, whatever the tables hold.
    for (const QString &y : shell::pollYears())
        Combo2->addItem(y);
}

// The return is the one the window was shown for: a flag another window changed since (the
// update items set `mode`) does not stop the print. The texts go as they stand.
void can_frm::Command1_Click()
{
    printReturn(candidateReturn(variant()), {Combo1->text(), Combo2->text()});
}

} // namespace returns_print
