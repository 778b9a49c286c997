// The report viewer windows: one per printed list, each with one viewer control `CRViewer1`
// that fills the window, and a public `Report` that the print window assigns before Show():
//   auto *v = forms::instance<shell::list_poll>();
//   v->Report = report::newReport("list");
//   v->Show();
// Show() loads the window and shows the report (its rows are read then); a window that is open
// already comes to the front and shows the report now assigned. Closing a viewer shows the
// backdrop `first` again.
#pragma once

#include "platform/forms/forms.h"
#include "platform/report/report.h"
#include "platform/report/viewer.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>

namespace shell {

class ReportWindow : public forms::Form
{
    Q_OBJECT
public:
    ReportWindow(const QString &name, const QString &caption, bool topLevel = false);

    std::shared_ptr<report::Report> Report;
    report::Viewer *CRViewer1;

    void Show();
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int &Cancel) override;

private:
    void viewReport();
};

// A viewer window of its own: its name and caption; each is a window class of its own, with its
// own default instance.
template <std::size_t N> struct Literal
{
    constexpr Literal(const char (&s)[N]) { std::copy_n(s, N, text); }
    char text[N];
};
template <Literal Name, Literal Caption, bool TopLevel = false> class Viewer : public ReportWindow
{
public:
    Viewer()
        : ReportWindow(QString::fromLatin1(Name.text), QString::fromLatin1(Caption.text), TopLevel)
    {
    }
};

// Inside the main window.
using polling = Viewer<"polling", "Polling Stations List">;
using list_poll = Viewer<"list_poll", "List of Polling Stations & Places">;
using polling_apm = Viewer<"polling_apm", "Polling Stations List">;
using polling_par = Viewer<"polling_par", "Polling Stations List">;
using polling_san = Viewer<"polling_san", "Polling Stations List">;
using polling_vil = Viewer<"polling_vil", "Polling Stations List">; // nothing opens it
using pollingnigam = Viewer<"pollingnigam", "Voter List">;
using res_pra_frm = Viewer<"res_pra_frm", "Result">;
using res_mem_frm = Viewer<"res_mem_frm", "Result">;
using res_bdc_frm = Viewer<"res_bdc_frm", "Result">;
using zila_pres = Viewer<"zila_pres", "Result">;
using zilamem = Viewer<"zilamem", "Result">;
// Separate top-level windows.
using pollingnigam_apm = Viewer<"pollingnigam_apm", "Voter List", true>;
using pollingnigam_par = Viewer<"pollingnigam_par", "Voter List", true>;
using pollingnigam_san = Viewer<"pollingnigam_san", "Voter List", true>;

// A new report of the definition that knows what the print window's choice was (its boxes as
// shown), so that its PDF is offered under a name that says so. makeRows makes what it prints
// for that choice (re-creates the view it reads): a database error there throws report::Error
// in a print's words, as a read that fails does (see showReport).
std::shared_ptr<report::Report> newChosenReport(const QString &definition,
                                                const QWidget *choiceWindow,
                                                const std::function<void()> &makeRows = {});

// Reads the report's rows (under the hourglass) unless they are read already. A read that fails
// throws report::Error in a print's words (report::printFailedMessage).
void readReportRows(report::Report &r);

// Reads the report's rows, then assigns it to the viewer window T and shows it. A print whose
// rows cannot be read opens no viewer (an open one keeps its report): the error reaches the
// choice window's handler, whose guard tells it, and the window stays with its choice.
template <typename T> T *showReport(std::shared_ptr<report::Report> r)
{
    readReportRows(*r);
    T *w = forms::instance<T>();
    w->Report = std::move(r);
    w->Show();
    return w;
}

} // namespace shell
