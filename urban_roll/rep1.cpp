#include "urban_roll/rep1.h"

#include "platform/forms/scaffold.h"
#include "platform/glyph/glyph.h"
#include "platform/report/report.h"
#include "shell/globals.h"
#include "shell/reportviewers.h"
#include "urban_roll/urbanplaces.h"
#include "urban_roll/urbanrollprint.h"

namespace urban_roll {

rep1::rep1() : PrintChoice(QStringLiteral("rep1"))
{
    setWindowTitle(QStringLiteral("Form1"));

    layOut({districtRow(&Combo3, 3),
            blockRow(QStringLiteral("rglhy")),
            {&Label4, 4, QStringLiteral("iqujh{k.k izdkj"), &Combo4, 4},
            {&Label5, 5, QStringLiteral("o\"kZ"), &Combo5, 5},
            stationRow()},
           520, 310, true);
    Combo5->setKrutiFont(false); // years, in the size of the other boxes
    Combo5->setFont(glyph::hindiFont());
}

void rep1::Form_Load()
{
    forms::guard([] { shell::connect(); });
    forms::refillCombo(Combo3, QStringLiteral("The districts"), placeDistricts);
    fillKinds(Combo4);
    fillYears(Combo5, 2003, 2012); // nothing chosen
}

void rep1::Combo2_GotFocus()
{
    Combo2->clear(); // a fill that fails leaves the list empty
    forms::fillCombo(Combo2, tahsils(Combo3->text()));
}

// Stations of the tahsil whose places have entries of the kind in the kind box. A kind box that
// names no kind leaves the list as it is.
void rep1::Combo1_GotFocus()
{
    const RevisionKind *kind = rolls::kindOfWord(Combo4->text());
    if (!kind)
        return;
    Combo1->clear();
    forms::fillCombo(Combo1, revisedStations(Combo3->text(), Combo2->text(), *kind));
}

// Prints the kind that the kind box shows, so that the list printed is always the one chosen on
// screen; a kind or a year that cannot print gets a message and the window stays.
void rep1::Command1_Click()
{
    const RevisionKind *kind = rolls::chosenKind(Combo4);
    if (!kind)
        return;
    const std::optional<int> year = rolls::yearNumber(Combo5->text());
    if (!rolls::yearChosen(Combo5, year.has_value()))
        return;
    // A view that could not be re-created would still hold the last list, and rows that could
    // not be read would show an empty one: either error stops the print here (the message says
    // why) and the window stays for another try.
    auto printed = shell::newChosenReport(revisedRollReport(*kind), this, [&] {
        createRevisedRollView(Combo3->text(), Combo2->text(), Combo1->text(), *kind, *year);
    });
    rolls::showRevisedList<shell::pollingnigam_apm, shell::pollingnigam_par,
                           shell::pollingnigam_san>(*kind, std::move(printed));
    closePrinted();
}

} // namespace urban_roll
