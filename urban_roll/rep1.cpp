#include "urban_roll/rep1.h"

#include "platform/forms/scaffold.h"
#include "platform/glyph/glyph.h"
#include "platform/report/report.h"
#include "shell/globals.h"
#include "shell/reportviewers.h"
#include "urban_roll/urbanplaces.h"
#include "urban_roll/urbanrollprint.h"

namespace urban_roll {

namespace {
constexpr int kBoxWidth = 310;
} // namespace

rep1::rep1() : PrintChoice(QStringLiteral("rep1"))
{
    setWindowTitle(QStringLiteral("Form1"));

    addFrame(520, 328);
    Label1 = rolls::choiceLabel(Frame1, QStringLiteral("Label1"), QStringLiteral("ftyk"), 26);
    Label2 = rolls::choiceLabel(Frame1, QStringLiteral("Label2"), QStringLiteral("rglhy"), 72);
    Label4 = rolls::choiceLabel(Frame1, QStringLiteral("Label4"), QStringLiteral("iqujh{k.k izdkj"),
                                118);
    Label5 = rolls::choiceLabel(Frame1, QStringLiteral("Label5"), QStringLiteral("o\"kZ"), 164);
    Label3 = rolls::choiceLabel(Frame1, QStringLiteral("Label3"),
                                QStringLiteral("ernku LFky dk uke"), 210);
    // Created in the focus order: district, tahsil, kind, year, station, Report, Close.
    Combo3 = rolls::choiceBox(Frame1, QStringLiteral("Combo3"), 26, kBoxWidth);
    Combo2 = rolls::choiceBox(Frame1, QStringLiteral("Combo2"), 72, kBoxWidth);
    Combo4 = rolls::choiceBox(Frame1, QStringLiteral("Combo4"), 118, kBoxWidth);
    Combo5 = rolls::choiceBox(Frame1, QStringLiteral("Combo5"), 164, kBoxWidth);
    Combo5->setKrutiFont(false); // years, in the size of the other boxes
    Combo5->setFont(glyph::hindiFont());
    Combo1 = rolls::choiceBox(Frame1, QStringLiteral("Combo1"), 210, kBoxWidth);
    addButtons(Frame1, 130, 270);
    resize(540, 346);
}

void rep1::Form_Load()
{
    shell::connect();
    forms::fillCombo(Combo3, placeDistricts());
    Combo4->clear();
    for (const RevisionKind &k : rural_roll::revisionKinds())
        Combo4->addItem(k.name);
    Combo5->clear();
    for (int year = 2003; year <= 2012; ++year)
        Combo5->addItem(QString::number(year)); // nothing chosen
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
    const RevisionKind *kind = rural_roll::kindOfWord(Combo4->text());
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
    const std::optional<int> year = rural_roll::yearNumber(Combo5->text());
    if (!rolls::yearChosen(Combo5, year.has_value()))
        return;
    // A view that could not be re-created would still hold the last list: the error stops the
    // print here (the message says why) and the window stays for another try.
    createRevisedRollView(Combo3->text(), Combo2->text(), Combo1->text(), *kind, *year);
    rolls::showRevisedList<shell::pollingnigam_apm, shell::pollingnigam_par,
                           shell::pollingnigam_san>(*kind,
                                                    report::newReport(revisedRollReport(*kind)));
    closePrinted();
}

} // namespace urban_roll
