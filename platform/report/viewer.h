// report::Viewer: shows a report's pages with a toolbar (first, previous, next, last page, the
// page number, zoom, print, export to PDF). setReportSource() takes the report, viewReport()
// reads its rows (under the hourglass) and shows the pages, or a message that says why the
// report cannot be shown. The first page is shown as soon as it is laid out; the rest are laid
// out right after, or at once when something asks for them.
#pragma once

#include "platform/report/report.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace report {

class PageWidget;

class Viewer : public QWidget
{
    Q_OBJECT
public:
    explicit Viewer(QWidget *parent = nullptr);
    ~Viewer() override;

    void setReportSource(std::shared_ptr<Report> report); // ReportSource
    std::shared_ptr<Report> reportSource() const { return m_report; }
    void viewReport(); // ViewReport: runs the report now

    // Every page and their number: the pages not laid out yet are laid out first.
    const PageModel &pageModel() const;
    int pageCount() const;
    // Page n (1-based), laying out only as far as it; nullptr when there is no such page.
    const Page *page(int n) const;
    QSizeF pageSize() const;                   // twips; empty when nothing is shown
    int currentPage() const { return m_page; } // 1-based; 0 when nothing is shown
    QString errorText() const { return m_error; }

    void showPage(int page); // clamped to the pages there are
    enum ZoomMode { PageWidth = -1, WholePage = -2 };
    void setZoom(int percentOrMode);
    double scale() const; // device pixels per twip at the current zoom

    // Export to a file (used by the Export button after its file dialog), under the hourglass.
    // Shows a message and returns false when the file cannot be written.
    bool exportTo(const QString &path);
    void printReport(); // print dialog, then the printer
    // File dialog (in the folder last saved to, else the documents folder; the name offered is
    // the caption and the report's choice), then exportTo(), then a message saying where the
    // file was saved.
    void exportReport();

signals:
    void pageChanged(int page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateControls();
    void showError(const QString &text);
    void finishLayout() const; // lays out the pages that remain, if any
    int pagesKnown() const;    // the pages laid out so far

    std::shared_ptr<Report> m_report;
    // The pages: first laid out a few at a time (m_pagination), then all of them (m_model).
    mutable std::unique_ptr<Pagination> m_pagination;
    mutable PageModel m_model;
    QString m_error;
    int m_page = 0;
    int m_zoom = PageWidth;

    QToolButton *m_first, *m_prev, *m_next, *m_last, *m_print, *m_export;
    QSpinBox *m_pageBox;
    QLabel *m_pageOf;
    QComboBox *m_zoomBox;
    QStackedWidget *m_stack;
    QScrollArea *m_scroll;
    PageWidget *m_pageWidget;
    QLabel *m_message;
};

// Asks where a PDF is to be saved: the dialog's parent, its title and the path offered. Returns
// the path chosen, or an empty text when the user cancels. Tests replace it.
using SaveFileChooser =
    std::function<QString(QWidget *parent, const QString &title, const QString &offered)>;
void setSaveFileChooser(SaveFileChooser chooser); // an empty one restores the file dialog

// The file name offered for a report's PDF: its caption and the choice it was printed for,
// joined by " - ", without the characters a file name (also on a USB stick) cannot hold.
QString pdfFileName(const QString &caption, const QStringList &choice);
// The folder the export dialog opens in: the last one a PDF was saved in, while it exists; else
// the user's documents folder; else the home folder.
QString exportFolder();

} // namespace report
