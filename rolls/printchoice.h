// What the four roll print choice windows share (original and revised roll, rural and urban):
// the frame and the choice rows in the Kruti font, Report and Close below them, the kind and
// year checks before a revised list prints, the kind's viewer window, and the close that brings
// the backdrop back unless a print closed the window.
#pragma once

#include "platform/forms/forms.h"
#include "platform/report/report.h"
#include "rolls/revision.h"
#include "shell/reportviewers.h"

#include <memory>

namespace rolls {

class PrintChoice : public forms::Form
{
    Q_OBJECT
public:
    void Form_Unload(int &Cancel) override;

    Q_INVOKABLE virtual void Command1_Click() = 0; // Report
    Q_INVOKABLE void Command2_Click();             // Close

    forms::Frame *Frame1 = nullptr;
    forms::CommandButton *Command1 = nullptr;
    forms::CommandButton *Command2 = nullptr;
    // The rows every roll print choice has: district, block (or tahsil) and polling station.
    forms::Label *Label1 = nullptr; // district
    forms::Label *Label2 = nullptr; // block or tahsil
    forms::ComboBox *Combo2 = nullptr;
    forms::Label *Label3 = nullptr; // polling station
    forms::ComboBox *Combo1 = nullptr;

protected:
    explicit PrintChoice(const QString &name);

    // One choice row: the caption "Label<labelNo>" and the box "Combo<boxNo>", kept in the
    // members label and box point to.
    struct Row
    {
        forms::Label **label;
        int labelNo;
        QString caption;
        forms::ComboBox **box;
        int boxNo;
    };

    // The rows every window has: the district (its box named by the window), the block or
    // tahsil under `caption`, and the polling station.
    Row districtRow(forms::ComboBox **box, int boxNo);
    Row blockRow(const QString &caption);
    Row stationRow();

    // Lays the window out: the frame frameWidth wide with the rows one under the other, each box
    // boxWidth wide (made in the order of the rows, which is their focus order), then Report and
    // Close centred below the rows, in the frame or below it, and the window fitted round them.
    void layOut(std::initializer_list<Row> rows, int frameWidth, int boxWidth, bool buttonsInFrame);
    // Empties the box and adds the names of the revision kinds.
    static void fillKinds(forms::ComboBox *box);
    // Empties the box and adds the years first to last.
    static void fillYears(forms::ComboBox *box, int first, int last);
    // Closes the window after a print: the viewer keeps the backdrop hidden.
    void closePrinted();

private:
    bool m_printed = false;
};

// The kind the kind box names; a box that names none is said and gets the focus.
const rolls::RevisionKind *chosenKind(forms::ComboBox *kindBox);
// Whether the year box holds a year (`valid`); one that does not is said and gets the focus.
bool yearChosen(forms::ComboBox *yearBox, bool valid);

// Shows the printed list of the kind in the viewer window of that kind.
template <typename Deletions, typename Additions, typename Corrections>
void showRevisedList(const rolls::RevisionKind &kind, std::shared_ptr<report::Report> r)
{
    if (kind.letter == QLatin1String("A"))
        shell::showReport<Deletions>(std::move(r));
    else if (kind.letter == QLatin1String("P"))
        shell::showReport<Additions>(std::move(r));
    else
        shell::showReport<Corrections>(std::move(r));
}

} // namespace rolls
