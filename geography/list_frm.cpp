#include "geography/list_frm.h"

#include "geography/geolists.h"
#include "geography/lookups.h"
#include "platform/forms/scaffold.h"
#include "platform/report/report.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/reportviewers.h"

namespace geography {

list_frm::list_frm() : Form(QStringLiteral("list_frm"))
{
    setWindowTitle(QStringLiteral("List of polling Station"));

    Frame1 = forms::krutiFrame(this, QStringLiteral("Frame1"), {}, {10, 8, 460, 190});
    Label1 = forms::krutiLabel(Frame1, QStringLiteral("Label1"), QStringLiteral("ftyk"),
                               {20, 30, 130, 30});
    Label2 = forms::krutiLabel(Frame1, QStringLiteral("Label2"), QStringLiteral("fodkl[k.M+"),
                               {20, 76, 130, 30});
    // Created in the focus order: Combo1, Combo2, Command1.
    Combo1 = forms::krutiComboBox(Frame1, QStringLiteral("Combo1"), {160, 28, 270, 32});
    Combo2 = forms::krutiComboBox(Frame1, QStringLiteral("Combo2"), {160, 74, 270, 32});
    Command1 = forms::krutiButton(Frame1, QStringLiteral("Command1"), QStringLiteral("fjiksVZ"),
                                  {160, 130, 130, 36});
    resize(480, 210);
}

void list_frm::Form_Load()
{
    forms::guard([] { shell::connect(); });
    forms::refillCombo(Combo1, QStringLiteral("The districts"), districtNames);
}

// Closing without a print brings the backdrop back, as every data window does.
void list_frm::Form_Unload(int &)
{
    if (!m_printed)
        shell::first_show();
}

void list_frm::Combo2_GotFocus()
{
    Combo2->clear(); // also when the look-up fails
    forms::fillCombo(Combo2, blocksWithPlaces(Combo1->text()));
}

void list_frm::Command1_Click()
{
    // A view that could not be re-created would still hold the last block's list: say why and
    // print nothing rather than show the wrong list.
    shell::showReport<shell::list_poll>(shell::newChosenReport(QStringLiteral("list"), this, [&] {
        createPollingStationView(Combo1->text(), Combo2->text());
    }));
    m_printed = true;
    unload();
}

} // namespace geography
