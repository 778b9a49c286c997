#include "urban_roll/rep.h"

#include "platform/forms/scaffold.h"
#include "platform/report/report.h"
#include "shell/globals.h"
#include "shell/reportviewers.h"
#include "urban_roll/urbanplaces.h"
#include "urban_roll/urbanrollprint.h"

namespace urban_roll {

rep::rep() : PrintChoice(QStringLiteral("rep"))
{
    setWindowTitle(QStringLiteral("Form1"));

    layOut({districtRow(&Combo3, 3), blockRow(QStringLiteral("rglhy")), stationRow()}, 520, 310,
           true);
}

void rep::Form_Load()
{
    forms::guard([] { shell::connect(); });
    forms::refillCombo(Combo3, QStringLiteral("The districts"), placeDistricts);
}

// A district picked refills the tahsils; the stations stay until a tahsil is picked.
void rep::Combo3_Click()
{
    Combo2->clear(); // a fill that fails leaves the list empty
    forms::fillCombo(Combo2, tahsils(Combo3->text()));
}

void rep::Combo2_Click()
{
    Combo1->clear();
    forms::fillCombo(Combo1, placeStations(Combo3->text(), Combo2->text()));
}

void rep::Command1_Click()
{
    // A view that could not be re-created would still hold the last station's voters: the
    // error stops the print here (the message says why) and the window stays for another try.
    shell::showReport<shell::pollingnigam>(shell::newChosenReport(kOriginalRollReport, this, [&] {
        createOriginalRollView(Combo3->text(), Combo2->text(), Combo1->text());
    }));
    closePrinted();
}

} // namespace urban_roll
