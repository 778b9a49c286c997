#include "urban_roll/rep.h"

#include "platform/forms/scaffold.h"
#include "platform/report/report.h"
#include "shell/globals.h"
#include "shell/reportviewers.h"
#include "urban_roll/urbanplaces.h"
#include "urban_roll/urbanrollprint.h"

namespace urban_roll {

namespace {
constexpr int kBoxWidth = 310;
} // namespace

rep::rep() : PrintChoice(QStringLiteral("rep"))
{
    setWindowTitle(QStringLiteral("Form1"));

    addFrame(520, 236);
    Label1 = rolls::choiceLabel(Frame1, QStringLiteral("Label1"), QStringLiteral("ftyk"), 26);
    Label2 = rolls::choiceLabel(Frame1, QStringLiteral("Label2"), QStringLiteral("rglhy"), 72);
    Label3 = rolls::choiceLabel(Frame1, QStringLiteral("Label3"),
                                QStringLiteral("ernku LFky dk uke"), 118);
    // Created in the focus order: district, tahsil, station, Report, Close.
    Combo3 = rolls::choiceBox(Frame1, QStringLiteral("Combo3"), 26, kBoxWidth);
    Combo2 = rolls::choiceBox(Frame1, QStringLiteral("Combo2"), 72, kBoxWidth);
    Combo1 = rolls::choiceBox(Frame1, QStringLiteral("Combo1"), 118, kBoxWidth);
    addButtons(Frame1, 130, 178);
    resize(540, 254);
}

void rep::Form_Load()
{
    shell::connect();
    forms::fillCombo(Combo3, placeDistricts());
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
    createOriginalRollView(Combo3->text(), Combo2->text(), Combo1->text());
    shell::showReport<shell::pollingnigam>(report::newReport(kOriginalRollReport));
    closePrinted();
}

} // namespace urban_roll
