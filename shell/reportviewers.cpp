#include "shell/reportviewers.h"

#include "platform/forms/scaffold.h"
#include "shell/backdrop.h"

namespace shell {

std::shared_ptr<report::Report> newChosenReport(const QString &definition,
                                                const QWidget *choiceWindow)
{
    auto r = report::newReport(definition);
    r->setChoice(forms::shownChoice(choiceWindow));
    return r;
}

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

} // namespace shell
