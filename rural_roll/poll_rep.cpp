#include "rural_roll/poll_rep.h"

#include "platform/report/report.h"
#include "rural_roll/rollprint.h"
#include "shell/globals.h"
#include "shell/reportviewers.h"

namespace rural_roll {

poll_rep::poll_rep() : PrintChoice(QStringLiteral("poll_rep"))
{
    setWindowTitle(QStringLiteral("Polling Place Wise "));

    addFrame(720, 180);
    Label1 = rolls::choiceLabel(Frame1, QStringLiteral("Label1"), QStringLiteral("ftyk"), 26);
    Label2 = rolls::choiceLabel(Frame1, QStringLiteral("Label2"), QStringLiteral("fodkl[k.M+"), 72);
    Label3 = rolls::choiceLabel(Frame1, QStringLiteral("Label3"),
                                QStringLiteral("ernku LFky dk uke"), 118);
    // Created in the focus order: Combo3, Combo2, Combo1, Command1, Command2.
    Combo3 = rolls::choiceBox(Frame1, QStringLiteral("Combo3"), 26, 510);
    Combo2 = rolls::choiceBox(Frame1, QStringLiteral("Combo2"), 72, 510);
    Combo1 = rolls::choiceBox(Frame1, QStringLiteral("Combo1"), 118, 510);
    addButtons(this, 240, 200);
    resize(740, 250);
}

void poll_rep::Form_Load()
{
    shell::connect();
    forms::fillCombo(Combo3, placeDistricts());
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
    createOriginalRollView(Combo3->text(), Combo2->text(), Combo1->text());
    shell::showReport<shell::polling>(report::newReport(QStringLiteral("com_poll1")));
    closePrinted();
}

} // namespace rural_roll
