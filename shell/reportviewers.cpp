/*
 * Prepares reports for the print windows and shows them in viewer windows. newChosenReport() makes
 * the report and its data, readReportRows() fetches the rows, and ReportWindow::Show() hands the
 * assigned Report to the viewer control.
 */
#include "shell/reportviewers.h"

#include "platform/db/dberror.h"
#include "platform/forms/scaffold.h"
#include "shell/backdrop.h"

#include <QApplication>

namespace shell {

namespace {

// Shows the hourglass for as long as the object lives; the destructor also runs when a read
// throws. Override cursors stack, so a copy would restore one too many.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

std::shared_ptr<report::Report> newChosenReport(const QString &definition,
                                                const QWidget *choiceWindow,
                                                const std::function<void()> &makeRows)
{
    auto r = report::newReport(definition);
    r->setChoice(forms::shownChoice(choiceWindow));
    // An empty function means there is nothing to prepare.
    if (makeRows) {
        try {
            const WaitCursor wait;
            makeRows();
        } catch (const db::Error &e) {
            throw report::Error(report::printFailedMessage(r->caption(), e.message()));
        }
    }
    return r;
}

void readReportRows(report::Report &r)
{
    if (r.hasReadRows())
        return;
    const WaitCursor wait;
    r.readNow();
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
    // Must be taken before showForm(), which loads a new window: read afterwards, it would be true
    // on a first show too and the report would be viewed twice.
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
