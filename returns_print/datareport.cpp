/*
 * Shows a report in its one window and ties the window's life to the command result it prints.
 * showDataReport() expects the command to have been run; it binds the report to that result and
 * reuses the open window or makes a new one. Unloading the window ends in DataReport_Terminate(),
 * which closes the result.
 */
#include "returns_print/datareport.h"

#include "returns_print/dataenvironment.h"
#include "shell/backdrop.h"

#include <QHash>
#include <QPointer>

namespace returns_print {

namespace {

// QPointer turns null when its window is deleted, so a stale entry reads as no window.
QHash<QString, QPointer<DataReport>> &windows()
{
    static QHash<QString, QPointer<DataReport>> map;
    return map;
}

std::shared_ptr<report::Report> boundReport(const QString &name, const QStringList &choice)
{
    auto r = std::make_shared<report::Report>(name);
    r->setChoice(choice);
    const QString member = r->layout().dataMember;
    // Captures the command's name, not its rows: the result is looked up whenever the report calls
    // this.
    r->bindData([member] { return Dn().result(member); });
    return r;
}

} // namespace

DataReport::DataReport(std::shared_ptr<report::Report> r)
    : ReportWindow(r->name(), r->caption().isEmpty() ? r->name() : r->caption())
{
    // Moved here and not earlier, because the base class initializer still reads r.
    Report = std::move(r);
}

QString DataReport::dataMember() const
{
    return Report ? Report->layout().dataMember : QString();
}

void DataReport::Form_Unload(int &)
{
    DataReport_Terminate();
}

void DataReport::DataReport_Terminate()
{
    const QString member = dataMember();
    if (!member.isEmpty() && Dn().isOpen(member))
        Dn().close(member);
    shell::first_show();
}

DataReport *openDataReport(const QString &name)
{
    DataReport *w = windows().value(name);
    // A window that exists but is unloaded counts as closed; showDataReport() then replaces its
    // entry.
    return w && w->isLoaded() ? w : nullptr;
}

DataReport *showDataReport(const QString &name, const QStringList &choice)
{
    DataReport *w = openDataReport(name);
    if (w) {
        w->Report = boundReport(name, choice);
    } else {
        w = new DataReport(boundReport(name, choice));
        windows().insert(name, w);
    }
    w->Show();
    return w;
}

} // namespace returns_print
