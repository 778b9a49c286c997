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

// Inside the main window.
class polling : public ReportWindow
{
public:
    polling();
};
class list_poll : public ReportWindow
{
public:
    list_poll();
};
class polling_apm : public ReportWindow
{
public:
    polling_apm();
};
class polling_par : public ReportWindow
{
public:
    polling_par();
};
class polling_san : public ReportWindow
{
public:
    polling_san();
};
class polling_vil : public ReportWindow
{
public:
    polling_vil();
}; // nothing opens it
class pollingnigam : public ReportWindow
{
public:
    pollingnigam();
};
class res_pra_frm : public ReportWindow
{
public:
    res_pra_frm();
};
class res_mem_frm : public ReportWindow
{
public:
    res_mem_frm();
};
class res_bdc_frm : public ReportWindow
{
public:
    res_bdc_frm();
};
class zila_pres : public ReportWindow
{
public:
    zila_pres();
};
class zilamem : public ReportWindow
{
public:
    zilamem();
};
// Separate top-level windows.
class pollingnigam_apm : public ReportWindow
{
public:
    pollingnigam_apm();
};
class pollingnigam_par : public ReportWindow
{
public:
    pollingnigam_par();
};
class pollingnigam_san : public ReportWindow
{
public:
    pollingnigam_san();
};

// Assigns the report to the viewer window T and shows it.
template <typename T> T *showReport(std::shared_ptr<report::Report> r)
{
    T *w = forms::instance<T>();
    w->Report = std::move(r);
    w->Show();
    return w;
}

} // namespace shell
