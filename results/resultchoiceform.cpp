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
    Label14 = new forms::Label(Frame1, QStringLiteral("Label14"), QStringLiteral("ftyk"));
    Label14->setKrutiFont(true);
    Label14->setGeometry(20, 30, 130, 30);
    if (withBlock) {
        Label3 = new forms::Label(Frame1, QStringLiteral("Label3"), QStringLiteral("fodkl[k.M+"));
        Label3->setKrutiFont(true);
        Label3->setGeometry(20, 76, 130, 30);
    }
    Label1 = new forms::Label(Frame1, QStringLiteral("Label1"), QStringLiteral("o\"kZ"));
    Label1->setKrutiFont(true);
    Label1->setGeometry(20, withBlock ? 122 : 76, 130, 30);

    // Created in the focus order: district, block, year, report button.
    Combo1 = new forms::ComboBox(Frame1, QStringLiteral("Combo1"));
    Combo1->setKrutiFont(true);
    Combo1->setGeometry(160, 28, 300, 32);
    Combo2 = new forms::ComboBox(Frame1, QStringLiteral("Combo2"));
    Combo2->setKrutiFont(true);
    Combo2->setGeometry(160, 74, 300, 32);
    if (withBlock) {
        Combo3 = new forms::ComboBox(Frame1, QStringLiteral("Combo3"));
        Combo3->setKrutiFont(true);
        Combo3->setGeometry(160, 120, 300, 32);
    }
    const int buttonTop = withBlock ? 176 : 130;
    Command1 =
        new forms::CommandButton(Frame1, QStringLiteral("Command1"), QStringLiteral("fjiksVZ"));
    Command1->setKrutiFont(true);
    Command1->setGeometry(160, buttonTop, 130, 36);
    Frame1->setGeometry(10, 8, 490, buttonTop + 60);
    resize(510, buttonTop + 80);

    if (Combo3) // only the block windows have the block box
        on(Combo3, &forms::ComboBox::GotFocus, &ResultChoiceForm::Combo3_GotFocus);
}

void ResultChoiceForm::Form_Load()
{
    shell::connect();
    forms::fillCombo(Combo1, geography::districtNames());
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

void ResultChoiceForm::Combo3_GotFocus()
{
    Combo3->clear();
    fillYears();
}

void ResultChoiceForm::fillYears()
{
    forms::fillCombo(
        yearBox(), resultPrintYears(sheet(), Combo1->text(), Combo3 ? Combo2->text() : QString()));
}

void ResultChoiceForm::Command1_Click()
{
    const ResultSheet s = sheet();
    if (sheetHasBlock(s))
        shell::connect();
    // A failure here stops the print with the database's message; the window stays.
    createResultView(s, Combo1->text(), Combo3 ? Combo2->text() : QString(), yearBox()->text());
    showSheet(s, report::newReport(sheetReport(s)));
    m_printed = true;
    unload();
}

void showSheet(ResultSheet sheet, std::shared_ptr<report::Report> report)
{
    switch (sheet) {
    case ResultSheet::Pradhan:
        shell::showReport<shell::res_pra_frm>(std::move(report));
        break;
    case ResultSheet::WardMember:
        shell::showReport<shell::res_mem_frm>(std::move(report));
        break;
    case ResultSheet::BdcMember:
        shell::showReport<shell::res_bdc_frm>(std::move(report));
        break;
    case ResultSheet::Presidents:
        shell::showReport<shell::zila_pres>(std::move(report));
        break;
    case ResultSheet::ZilaMembers:
        shell::showReport<shell::zilamem>(std::move(report));
        break;
    }
}

} // namespace results
