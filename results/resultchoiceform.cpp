/*
 * Lets the user pick a district, a block where the form has one, and a year, then opens the
 * matching result sheet in its viewer. Form_Load() fills the districts, and each later list is
 * refilled on focus from the choices before it. Command1_Click() makes the view for those choices,
 * hands the report to showSheet() and closes the window.
 */
#include "results/resultchoiceform.h"

#include "geography/lookups.h"
#include "platform/forms/scaffold.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/reportviewers.h"

namespace results {

ResultChoiceForm::ResultChoiceForm(const QString &name, const QString &caption, bool withBlock)
    : Form(name)
{
    setWindowTitle(caption);

    Frame1 = new forms::Frame(this, QStringLiteral("Frame1"));
    Frame1->setKrutiFont(true);
    Label14 = forms::krutiLabel(Frame1, QStringLiteral("Label14"), QStringLiteral("ftyk"),
                                QRect(20, 30, 130, 30));
    if (withBlock)
        Label3 = forms::krutiLabel(Frame1, QStringLiteral("Label3"), QStringLiteral("fodkl[k.M+"),
                                   QRect(20, 76, 130, 30));
    Label1 = forms::krutiLabel(Frame1, QStringLiteral("Label1"), QStringLiteral("o\"kZ"),
                               QRect(20, withBlock ? 122 : 76, 130, 30));

    // Created in the focus order: district, block, year, report button.
    Combo1 = forms::krutiComboBox(Frame1, QStringLiteral("Combo1"), QRect(160, 28, 300, 32));
    // Combo2 is the block list when there is a block and the year list otherwise. Combo3 is made
    // only with a block and then holds the years, so the other methods test it to tell the two
    // layouts apart.
    Combo2 = forms::krutiComboBox(Frame1, QStringLiteral("Combo2"), QRect(160, 74, 300, 32));
    if (withBlock)
        Combo3 = forms::krutiComboBox(Frame1, QStringLiteral("Combo3"), QRect(160, 120, 300, 32));
    // The button sits one row lower with a block: its top is 176, the frame 236 high and the
    // window 256. Without a block these are 130, 190 and 210.
    const int buttonTop = withBlock ? 176 : 130;
    Command1 = forms::krutiButton(Frame1, QStringLiteral("Command1"), QStringLiteral("fjiksVZ"),
                                  QRect(160, buttonTop, 130, 36));
    Frame1->setGeometry(10, 8, 490, buttonTop + 60);
    resize(510, buttonTop + 80);
}

void ResultChoiceForm::Form_Load()
{
    forms::guard([] { shell::connect(); });
    forms::refillCombo(Combo1, QStringLiteral("The districts"), geography::districtNames);
}

// Closing without a print brings the backdrop back, as the other print windows do.
void ResultChoiceForm::Form_Unload(int &)
{
    if (!m_printed)
        shell::first_show();
}

void ResultChoiceForm::Combo2_GotFocus()
{
    Combo2->clear(); // a fill that fails leaves the list empty
    if (Combo3)
        forms::fillCombo(Combo2, resultBlocks(sheet(), Combo1->text()));
    else
        fillYears();
}

void BlockResultChoiceForm::Combo3_GotFocus()
{
    Combo3->clear();
    fillYears();
}

void ResultChoiceForm::fillYears()
{
    // A form without a block passes an empty block text, here and when the view is made.
    forms::fillCombo(
        yearBox(), resultPrintYears(sheet(), Combo1->text(), Combo3 ? Combo2->text() : QString()));
}

void ResultChoiceForm::Command1_Click()
{
    const ResultSheet s = sheet();
    if (sheetHasBlock(s))
        shell::connect();
    // A view or rows that cannot be made or read stop the print with a message; the window
    // stays.
    showSheet(s, shell::newChosenReport(sheetReport(s), this, [&] {
                  // The lambda refers to the local s, so it can be called only while this click is
                  // being handled.
                  createResultView(s, Combo1->text(), Combo3 ? Combo2->text() : QString(),
                                   yearBox()->text());
              }));
    // This must be set before unload(), because Form_Unload() reads it to decide whether to bring
    // the backdrop back. It comes after showSheet(), so a print stopped by an exception does not
    // count as printed.
    m_printed = true;
    unload();
}

namespace {

// Each instance has the same signature whatever its viewer type, which lets them share one table
// of function pointers.
template <typename Viewer> void showIn(std::shared_ptr<report::Report> report)
{
    shell::showReport<Viewer>(std::move(report));
}

} // namespace

void showSheet(ResultSheet sheet, std::shared_ptr<report::Report> report)
{
    // The viewer window of each sheet, in the order of ResultSheet.
    using ShowFn = void (*)(std::shared_ptr<report::Report>);
    static constexpr ShowFn kViewers[] = {&showIn<shell::res_pra_frm>, &showIn<shell::res_mem_frm>,
                                          &showIn<shell::res_bdc_frm>, &showIn<shell::zila_pres>,
                                          &showIn<shell::zilamem>};
    // The check compares the number of viewers with the last sheet's value: five entries for
    // values 0 to 4. It does not check their order, and it relies on ZilaMembers staying the last
    // sheet.
    static_assert(std::size(kViewers) == std::size_t(ResultSheet::ZilaMembers) + 1);
    kViewers[std::size_t(sheet)](std::move(report));
}

} // namespace results
