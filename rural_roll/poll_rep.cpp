#include "rural_roll/poll_rep.h"

#include "platform/report/report.h"
#include "rural_roll/rollprint.h"
#include "shell/globals.h"
#include "shell/reportviewers.h"

namespace rural_roll {

poll_rep::poll_rep() : PrintChoice(QStringLiteral("poll_rep"))
{
    setWindowTitle(QStringLiteral("Polling Place Wise "));

    layOut({districtRow(&Combo3, 3), blockRow(QStringLiteral("fodkl[k.M+")), stationRow()}, 720,
           510, false);
}

void poll_rep::Form_Load()
{
    forms::guard([] { shell::connect(); });
    forms::refillCombo(Combo3, QStringLiteral("The districts"), placeDistricts);
}

void poll_rep::Combo2_GotFocus()
{
    Combo2->clear(); // a fill that fails leaves the list empty
    forms::fillCombo(Combo2, placeBlocks(Combo3->text()));
}

void poll_rep::Combo1_GotFocus()
{
    Combo1->clear();
    forms::fillCombo(Combo1, placeStations(Combo3->text(), Combo2->text()));
}

void poll_rep::Command1_Click()
{
    // A view that could not be re-created would still hold the last station's voters: the
    // error stops the print here (the message says why) and the window stays for another try.
    shell::showReport<shell::polling>(
        shell::newChosenReport(QStringLiteral("com_poll1"), this, [&] {
            createOriginalRollView(Combo3->text(), Combo2->text(), Combo1->text());
        }));
    closePrinted();
}

} // namespace rural_roll
