// A data report's window: one window per report, named after it (`Can_Det_Rep41`), titled with
// its caption, a modeless child of the main window with the viewer of the report windows
// (paging, zoom, print, export to PDF). It prints the open result of the command its definition
// names ("dataMember"); closing it closes that result and shows the backdrop.
//
//   Dn().run("Per41_Grouping", {year, district, "N"});
//   showDataReport("Can_Det_Rep41");   // an open window shows the new result and comes forward
#pragma once

#include "shell/reportviewers.h"

namespace returns_print {

class DataReport : public shell::ReportWindow
{
    Q_OBJECT
public:
    explicit DataReport(std::shared_ptr<report::Report> report);

    // The command whose result the report prints.
    QString dataMember() const;

    void Form_Unload(int &Cancel) override;
    // Closes the command's result if it is open and shows the backdrop.
    void DataReport_Terminate();
};

// Shows the named report (reading its definition afresh) on its command's open result: the
// report's one window, loaded on first use, or the open one brought forward with the new rows.
// choice: what it is printed for, as shown (the PDF export names its file with it).
DataReport *showDataReport(const QString &name, const QStringList &choice = {});
// The open window of the named report, or nullptr.
DataReport *openDataReport(const QString &name);

} // namespace returns_print
