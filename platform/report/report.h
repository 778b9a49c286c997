// Band reports: a report made from a named definition, bound to the rows it prints, laid out
// into pages and shown in a report::Viewer (preview with paging, zoom, print and PDF export).
//
// A definition is a JSON file beside the window that prints it (format: reports.md in this
// folder). A subsystem compiles its definitions into the program, found by file name:
//   # geography/CMakeLists.txt:  kestavo_add_reports(kestavo_geography reports/list.json)
// and prints one from its choice window after it has re-created the view:
//   db::recreateView("temp_loc", select);                 // the rows this print shows
//   auto *v = forms::instance<shell::list_poll>();        // the viewer window of this list
//   v->Report = report::newReport("list");                // ":/reports/list.json", reads its view
//   v->Show();                                            // reads the rows now, shows the pages
// Without a viewer: report::newReport("list")->run() gives the PageModel (tests read it).
#pragma once

#include "platform/db/messageerror.h"
#include "platform/report/layout.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QPainter;
class QPagedPaintDevice;

namespace report {

// A report that cannot be made or run; message() is for the user.
class Error : public db::MessageError
{
public:
    using MessageError::MessageError;
};

// Where definitions live: ":/reports/<name>.json" (kestavo_add_reports puts them there).
QString definitionPath(const QString &name);
// Reads a definition by name, or from a file when the name holds a "/". Throws Error.
Layout loadDefinition(const QString &name);
// Parses definition text; source names it in messages. Throws Error.
Layout parseDefinition(const QByteArray &json, const QString &source);

// What the clerk is told when a print cannot make or read its rows: which print (its caption)
// and why (the database layer's message); never a view's or a definition's name.
QString printFailedMessage(const QString &caption, const QString &why);

// The rows of a database view (names are checked to be plain identifiers), in the order of
// orderBy. Throws db::Error when the view cannot be read.
Rows readView(const QString &view, const QStringList &orderBy = {});

class Report
{
public:
    // The definition that could not be read is kept as an error: run() reports it.
    explicit Report(const QString &definition);

    QString name() const { return m_name; }
    const Layout &layout() const { return m_layout; }
    QString caption() const { return m_layout.caption; }
    QString view() const { return m_layout.view; }
    QString definitionError() const { return m_error; }

    // What the report was printed for (district, year, ...), as shown on screen; the PDF
    // export offers a file name made of the caption and these.
    void setChoice(const QStringList &choice) { m_choice = choice; }
    QStringList choice() const { return m_choice; }

    // Reads this view instead of the one the definition names.
    void bindView(const QString &view) { m_layout.view = view; }
    // Prints what source gives (a two-level result: Dataset::fromChapters) instead of a view;
    // source runs when the report is run.
    void bindData(std::function<Dataset()> source) { m_source = std::move(source); }

    // Reads the rows now and lays out the pages. Throws Error with a message for the user (a
    // database error in a print's words: printFailedMessage).
    PageModel run() const;
    // Reads the rows now; the pages are laid out as they are asked for. Throws as run().
    std::unique_ptr<Pagination> paginate() const;
    // Reads the rows now for the next run() or paginate(), which then lay out these rows: a
    // print reads them before it opens its viewer, so that one that cannot opens none. Throws
    // as run().
    void readNow();
    bool hasReadRows() const { return m_rows.has_value(); }

private:
    // The rows the report prints, its fields checked against them. Throws as run().
    Dataset readData() const;
    // The rows readNow() read (once), else the rows read now.
    Dataset takeData() const;

    QString m_name;
    Layout m_layout;
    QString m_error;
    QStringList m_choice;
    std::function<Dataset()> m_source;
    mutable std::optional<Dataset> m_rows;
};

// A new report from the named definition, reading the definition's view (or view, if given).
std::shared_ptr<Report> newReport(const QString &definition, const QString &view = QString());

// Painting. One page layout for screen, printer and PDF: the page's size with no margins (the
// layout places everything from the paper's corner), so all three paginate alike.
QPageLayout pageLayout(const PageModel &model);
// Paints a page with the painter's coordinates scaled so that one twip is `scale` units.
void paintPage(QPainter &painter, const Page &page, double scale);
// Paints pages from..to (1-based, inclusive; 0 = all) on a printer or PDF writer, one sheet each.
void paintPages(QPagedPaintDevice *device, const PageModel &model, int from = 0, int to = 0);
// Writes the pages into a PDF file, whole or not at all. Throws Error, in words, when the
// folder cannot be written, the disk is full or the write fails.
void exportPdf(const PageModel &model, const QString &path, const QString &title = QString());

} // namespace report
