#include "rural_roll/poll_rep_rev.h"

#include "platform/report/report.h"
#include "rural_roll/rollprint.h"
#include "shell/globals.h"
#include "shell/reportviewers.h"

namespace rural_roll {

const QString poll_rep_rev::kFirstYear = QStringLiteral("2005");
const QString poll_rep_rev::kLastYear = QStringLiteral("2010");

poll_rep_rev::poll_rep_rev() : PrintChoice(QStringLiteral("poll_rep_rev"))
{
    setWindowTitle(QStringLiteral("Polling Place Wise (Revised)"));

    layOut({{&Label5, 5, QStringLiteral("o\"kZ"), &Combo5, 5},
            districtRow(&Combo4, 4),
            blockRow(QStringLiteral("fodkl[k.M+")),
            {&Label4, 4, QStringLiteral("iwjd lwph Ádkj"), &Combo3, 3},
            stationRow()},
           720, 510, false);
}

void poll_rep_rev::Form_Load()
{
    forms::guard([] { shell::connect(); });
    forms::refillCombo(Combo4, QStringLiteral("The districts"), revisedDistricts);
    fillKinds(Combo3);
    Combo3->setText(rolls::kindOfLetter(QStringLiteral("P"))->name);
    fillYears(Combo5, kFirstYear.toInt(), kLastYear.toInt());
    Combo5->setText(kFirstYear);
}

void poll_rep_rev::Combo2_GotFocus()
{
    Combo2->clear(); // a fill that fails leaves the list empty
    forms::fillCombo(Combo2, revisedBlocks(Combo4->text()));
}

// Stations of the block that have entries of the kind in the kind box; the kind is remembered
// as rev_type_list. A kind box that names no kind lists nothing.
void poll_rep_rev::Combo1_GotFocus()
{
    Combo1->clear();
    const rolls::RevisionKind *kind = rolls::kindOfWord(Combo3->text());
    if (!kind)
        return;
    shell::rev_type_list = kind->letter;
    forms::fillCombo(Combo1, revisedStations(Combo4->text(), Combo2->text(), *kind));
}

// Prints the kind that the kind box shows (and remembers it as rev_type_list), so that the list
// printed is always the one chosen on screen.
void poll_rep_rev::Command1_Click()
{
    const rolls::RevisionKind *kind = rolls::chosenKind(Combo3);
    if (!kind)
        return;
    bool yearOk = false;
    const int year = Combo5->text().trimmed().toInt(&yearOk);
    if (!rolls::yearChosen(Combo5, yearOk))
        return;
    shell::rev_type_list = kind->letter;
    // A view that could not be re-created would still hold the last list: the error stops the
    // print here (the message says why) and the window stays for another try.
    auto printed = shell::newChosenReport(kind->definition, this, [&] {
        createRevisedRollView(Combo4->text(), Combo2->text(), Combo1->text(), *kind, year);
    });
    rolls::showRevisedList<shell::polling_apm, shell::polling_par, shell::polling_san>(
        *kind, std::move(printed));
    closePrinted();
}

} // namespace rural_roll
