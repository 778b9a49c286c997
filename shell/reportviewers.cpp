#include "shell/reportviewers.h"

#include "shell/backdrop.h"

namespace shell {

ReportWindow::ReportWindow(const QString &name, const QString &caption, bool topLevel) : Form(name)
{
    setWindowTitle(caption);
    setTopLevel(topLevel);
    if (topLevel)
        resize(1000, 720);
    else
        setOpenMaximized(true);
    CRViewer1 = new report::Viewer(this);
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));
}

void ReportWindow::Show()
{
    const bool wasLoaded = isLoaded();
    showForm();
    // An open viewer shows the report assigned now (a first show did it in Form_Load).
    if (wasLoaded && isLoaded())
        viewReport();
}

void ReportWindow::Form_Load()
{
    viewReport();
}

void ReportWindow::viewReport()
{
    CRViewer1->setReportSource(Report);
    CRViewer1->viewReport();
}

void ReportWindow::Form_Resize()
{
    CRViewer1->setGeometry(0, 0, width(), height());
}

void ReportWindow::Form_Unload(int &)
{
    first_show();
}

polling::polling()
    : ReportWindow(QStringLiteral("polling"), QStringLiteral("Polling Stations List"))
{
}
list_poll::list_poll()
    : ReportWindow(QStringLiteral("list_poll"), QStringLiteral("List of Polling Stations & Places"))
{
}
polling_apm::polling_apm()
    : ReportWindow(QStringLiteral("polling_apm"), QStringLiteral("Polling Stations List"))
{
}
polling_par::polling_par()
    : ReportWindow(QStringLiteral("polling_par"), QStringLiteral("Polling Stations List"))
{
}
polling_san::polling_san()
    : ReportWindow(QStringLiteral("polling_san"), QStringLiteral("Polling Stations List"))
{
}
polling_vil::polling_vil()
    : ReportWindow(QStringLiteral("polling_vil"), QStringLiteral("Polling Stations List"))
{
}
pollingnigam::pollingnigam()
    : ReportWindow(QStringLiteral("pollingnigam"), QStringLiteral("Voter List"))
{
}
pollingnigam_apm::pollingnigam_apm()
    : ReportWindow(QStringLiteral("pollingnigam_apm"), QStringLiteral("Voter List"), true)
{
}
pollingnigam_par::pollingnigam_par()
    : ReportWindow(QStringLiteral("pollingnigam_par"), QStringLiteral("Voter List"), true)
{
}
pollingnigam_san::pollingnigam_san()
    : ReportWindow(QStringLiteral("pollingnigam_san"), QStringLiteral("Voter List"), true)
{
}
res_pra_frm::res_pra_frm() : ReportWindow(QStringLiteral("res_pra_frm"), QStringLiteral("Result"))
{
}
res_mem_frm::res_mem_frm() : ReportWindow(QStringLiteral("res_mem_frm"), QStringLiteral("Result"))
{
}
res_bdc_frm::res_bdc_frm() : ReportWindow(QStringLiteral("res_bdc_frm"), QStringLiteral("Result"))
{
}
zila_pres::zila_pres() : ReportWindow(QStringLiteral("zila_pres"), QStringLiteral("Result")) {}
zilamem::zilamem() : ReportWindow(QStringLiteral("zilamem"), QStringLiteral("Result")) {}

} // namespace shell
