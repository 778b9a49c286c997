/*
 * Shows a report's pages in a window with paging and zoom, and prints them or saves them as PDF.
 * viewReport() has the report read its rows, lays out the first page, shows it and leaves the rest
 * to a timer that fires once control is back in the event loop. Until then the pages live in
 * m_pagination; finishLayout() moves them to m_model, and page(), pageSize() and pagesKnown() read
 * whichever holds them. Turning pages, printing and exporting need the full count, so they finish
 * the layout first. setReportSource() has to come before viewReport().
 */
#include "platform/report/viewer.h"

#include "platform/forms/msgbox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace report {

// The current page, drawn white on the scroll area's grey at the viewer's zoom.
class PageWidget : public QWidget
{
public:
    explicit PageWidget(Viewer *viewer) : m_viewer(viewer)
    {
        setObjectName(QStringLiteral("Page"));
    }

    void refit()
    {
        // Rounding up keeps a fraction of a pixel from being cut off, and the 2 leaves one pixel
        // of frame on each side: a page 600.4 pixels wide gives a widget of 603. The explicit
        // update() is needed because a new report of the same size does not resize the widget.
        const QSizeF s = m_viewer->pageSize() * m_viewer->scale();
        setFixedSize(QSize(qCeil(s.width()) + 2, qCeil(s.height()) + 2));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The page is null while the current page is 0, that is, when there is nothing to show.
        const Page *page = m_viewer->page(m_viewer->currentPage());
        if (!page)
            return;
        QPainter p(this);
        p.fillRect(rect().adjusted(0, 0, -1, -1), Qt::white);
        p.setPen(Qt::darkGray);
        // A one pixel pen draws the right and bottom edges at x + width and y + height, so the
        // rectangle is one smaller than the widget to stay visible. The shift by 1 then puts the
        // paper's corner inside the frame.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.translate(1, 1);
        paintPage(p, *page, m_viewer->scale());
    }

private:
    Viewer *m_viewer;
};

namespace {

// The hourglass while a report is read and laid out; restored however the work ends.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

QToolButton *toolButton(QWidget *parent, const char *name, const QString &text, const QString &tip)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

// Where the folder of the last PDF saved is kept: the user's own settings of the program.
QSettings exportSettings()
{
    return QSettings(QStringLiteral("kestavo"), QStringLiteral("kestavo"));
}
const char kPdfFolderKey[] = "export/pdfFolder";

// An empty result means the user cancelled. The offered path is split because the dialog takes its
// folder and its file name separately.
QString chooseWithDialog(QWidget *parent, const QString &title, const QString &offered)
{
    const QFileInfo file(offered);
    QFileDialog dialog(parent, title, file.absolutePath(), Viewer::tr("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(file.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// Empty until setSaveFileChooser() fills it; while it is empty, exportReport() asks with
// chooseWithDialog().
SaveFileChooser &saveFileChooser()
{
    static SaveFileChooser chooser;
    return chooser;
}

} // namespace

void setSaveFileChooser(SaveFileChooser chooser)
{
    saveFileChooser() = std::move(chooser);
}

// Joins the caption and the choices that have any text left after cleaning: caption Land/Use with
// the choices 2005 and an empty one gives "Land_Use - 2005.pdf".
QString pdfFileName(const QString &caption, const QStringList &choice)
{
    static const QString kNotInNames = QStringLiteral("/\\:*?\"<>|");
    QStringList parts;
    for (const QString &part : QStringList(caption) + choice) {
        QString text;
        for (const QChar c : part)
            text += c.unicode() < 0x20 || kNotInNames.contains(c) ? u'_' : c;
        text = text.simplified();
        while (text.startsWith(u'.')) // a leading dot would hide the file
            text.remove(0, 1);
        // A part of nothing but blanks or dots is empty by now; skipping it avoids a separator
        // with nothing beside it.
        if (!text.isEmpty())
            parts << text;
    }
    // Devanagari takes three bytes a letter: 80 letters keep the name within 255 bytes.
    QString name = parts.join(QStringLiteral(" - ")).left(80).trimmed();
    if (name.isEmpty())
        name = QStringLiteral("report");
    return name + QStringLiteral(".pdf");
}

// The remembered folder counts only while it still exists, since it may have been deleted or be on
// a drive no longer there. Documents comes next, under the same test, and the home folder last.
QString exportFolder()
{
    const QString last = exportSettings().value(QLatin1String(kPdfFolderKey)).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

Viewer::Viewer(QWidget *parent) : QWidget(parent)
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Toolbar"));
    auto *hl = new QHBoxLayout(bar);
    hl->setContentsMargins(4, 2, 4, 2);
    m_first = toolButton(bar, "FirstPage", QStringLiteral("|<"), tr("First page"));
    m_prev = toolButton(bar, "PreviousPage", QStringLiteral("<"), tr("Previous page"));
    m_pageBox = new QSpinBox(bar);
    m_pageBox->setObjectName(QStringLiteral("PageNumber"));
    m_pageOf = new QLabel(bar);
    m_pageOf->setObjectName(QStringLiteral("PageCount"));
    m_next = toolButton(bar, "NextPage", QStringLiteral(">"), tr("Next page"));
    m_last = toolButton(bar, "LastPage", QStringLiteral(">|"), tr("Last page"));
    m_zoomBox = new QComboBox(bar);
    m_zoomBox->setObjectName(QStringLiteral("Zoom"));
    // The item data is what setZoom() takes: one integer that is either a fitting mode or a
    // percentage.
    m_zoomBox->addItem(tr("Page width"), int(PageWidth));
    m_zoomBox->addItem(tr("Whole page"), int(WholePage));
    for (int z : {50, 75, 100, 150, 200})
        m_zoomBox->addItem(QStringLiteral("%1%").arg(z), z);
    m_print = toolButton(bar, "Print", tr("Print..."), tr("Print the report"));
    m_export =
        toolButton(bar, "Export", tr("Export to PDF..."), tr("Save the report as a PDF file"));
    for (QWidget *w : {static_cast<QWidget *>(m_first), static_cast<QWidget *>(m_prev),
                       static_cast<QWidget *>(m_pageBox), static_cast<QWidget *>(m_pageOf),
                       static_cast<QWidget *>(m_next), static_cast<QWidget *>(m_last)})
        hl->addWidget(w);
    hl->addSpacing(12);
    hl->addWidget(m_zoomBox);
    hl->addSpacing(12);
    hl->addWidget(m_print);
    hl->addWidget(m_export);
    hl->addStretch(1);

    m_stack = new QStackedWidget(this);
    m_scroll = new QScrollArea(m_stack);
    m_scroll->setObjectName(QStringLiteral("Pages"));
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_pageWidget = new PageWidget(this);
    m_scroll->setWidget(m_pageWidget);
    m_scroll->viewport()->installEventFilter(this); // page width and whole page follow its size
    m_message = new QLabel(m_stack);
    m_message->setObjectName(QStringLiteral("ErrorText"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setMargin(24);
    m_stack->addWidget(m_scroll);
    m_stack->addWidget(m_message);

    auto *vl = new QVBoxLayout(this);
    vl->setContentsMargins(0, 0, 0, 0);
    vl->setSpacing(0);
    vl->addWidget(bar);
    vl->addWidget(m_stack, 1);

    connect(m_first, &QToolButton::clicked, this, [this] { showPage(1); });
    connect(m_prev, &QToolButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(m_last, &QToolButton::clicked, this, [this] { showPage(pageCount()); });
    // A value equal to m_page needs no action; any other was typed or stepped to by the user, as
    // updateControls() blocks the signal while it sets the box.
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int v) {
        if (v != m_page)
            showPage(v);
    });
    // activated comes only from the user's choice, so setCurrentIndex() in setZoom() does not call
    // back into it.
    connect(m_zoomBox, &QComboBox::activated, this,
            [this](int i) { setZoom(m_zoomBox->itemData(i).toInt()); });
    connect(m_print, &QToolButton::clicked, this, &Viewer::printReport);
    connect(m_export, &QToolButton::clicked, this, &Viewer::exportReport);
    updateControls();
}

Viewer::~Viewer() = default;

// Only stores the report. Call viewReport() next: the pages come from its last run, while an
// export takes caption and choice from the report held here.
void Viewer::setReportSource(std::shared_ptr<Report> report)
{
    m_report = std::move(report);
}

// Although const, this lays out all remaining pages, which can take a moment for a long report.
// The reference shows other pages after the next viewReport().
const PageModel &Viewer::pageModel() const
{
    finishLayout();
    return m_model;
}

int Viewer::pageCount() const
{
    return int(pageModel().pages.size());
}

// Lays out only as far as page n needs. If n is still not complete, the layout is finished and
// m_model decides, so a number past the end gives null. Do not keep the pointer: it leads into a
// list that further layout may move.
const Page *Viewer::page(int n) const
{
    if (n < 1)
        return nullptr;
    if (m_pagination) {
        m_pagination->layOutUntil(n);
        if (n <= m_pagination->completePages())
            return &m_pagination->model().pages.at(n - 1);
        finishLayout();
    }
    return n <= m_model.pages.size() ? &m_model.pages.at(n - 1) : nullptr;
}

QSizeF Viewer::pageSize() const
{
    return m_pagination ? m_pagination->model().pageSize : m_model.pageSize;
}

// After this m_pagination is null and m_model holds the pages; further calls do nothing until the
// next viewReport().
void Viewer::finishLayout() const
{
    if (!m_pagination)
        return;
    m_model = m_pagination->take();
    m_pagination.reset();
}

// Unlike pageCount(), this never lays anything out. A negative count from the pagination means the
// total is still open, and the pages completed so far are given instead.
int Viewer::pagesKnown() const
{
    if (!m_pagination)
        return int(m_model.pages.size());
    const int all = m_pagination->pageCount();
    return all >= 0 ? all : m_pagination->completePages();
}

void Viewer::viewReport()
{
    m_model = PageModel();
    m_pagination.reset();
    m_page = 0;
    m_error.clear();
    if (!m_report) {
        showError(tr("There is no report to show."));
        return;
    }
    try {
        // Declared inside the try block, so the normal cursor is back before a handler shows its
        // message.
        WaitCursor wait;
        m_pagination = m_report->paginate();
        m_pagination->layOutUntil(1);
        // A report that is already complete goes to m_model now, and no timer is started below.
        if (m_pagination->done())
            finishLayout();
    } catch (const Error &e) {
        showError(e.message());
        return;
    } catch (const std::exception &e) {
        showError(QString::fromLocal8Bit(e.what()));
        return;
    }
    // Brings the pages back in front if an earlier run had left the error text showing.
    m_stack->setCurrentWidget(m_scroll);
    m_page = pagesKnown() > 0 ? 1 : 0;
    m_pageWidget->refit();
    m_scroll->verticalScrollBar()->setValue(0);
    updateControls();
    emit pageChanged(m_page);
    // The other pages are laid out once the first is on the screen (under the hourglass: a
    // long report takes a moment).
    if (m_pagination)
        QTimer::singleShot(0, this, [this] {
            // The layout may already be finished if the user turned a page first; updateControls()
            // still has to replace the open count with the final one. With the viewer as context,
            // the timer does not fire after it is destroyed.
            WaitCursor wait;
            finishLayout();
            updateControls();
        });
}

// Drops the pages too, so that pagesKnown() is 0 and updateControls() disables paging, zoom, print
// and export behind the message.
void Viewer::showError(const QString &text)
{
    m_model = PageModel();
    m_pagination.reset();
    m_page = 0;
    m_error = text;
    m_message->setText(text);
    m_stack->setCurrentWidget(m_message);
    updateControls();
}

void Viewer::showPage(int page)
{
    if (pageCount() == 0)
        return;
    // Clamping lets the buttons pass m_page - 1 or m_page + 1 unchecked: on page 1 the previous
    // page becomes 1 again, and the next test returns without a signal.
    page = std::clamp(page, 1, pageCount());
    if (page == m_page)
        return;
    m_page = page;
    m_scroll->verticalScrollBar()->setValue(0);
    // A repaint is enough, without refit(), as one page size holds for the whole report.
    m_pageWidget->update();
    updateControls();
    emit pageChanged(m_page);
}

void Viewer::setZoom(int percentOrMode)
{
    m_zoom = percentOrMode;
    // A percentage missing from the list, such as 120, still takes effect, but the box keeps its
    // former entry.
    const int i = m_zoomBox->findData(percentOrMode);
    if (i >= 0)
        m_zoomBox->setCurrentIndex(i);
    m_pageWidget->refit();
}

// Gives pixels per twip. At 96 dpi a zoom of 75 gives 0.75 * 96 / 1440 = 0.05, so a page 12000
// twips wide takes 600 pixels; page width gives the same in a viewport 624 wide, after 24 are left
// free.
double Viewer::scale() const
{
    // With no page size known, a fixed one keeps the divisions below from dividing by zero.
    const QSizeF page = pageSize().isEmpty() ? QSizeF(11906, 16838) : pageSize();
    if (m_zoom == PageWidth || m_zoom == WholePage) {
        const QSize area = m_scroll->viewport()->size() - QSize(24, 24);
        // At least 1 pixel is assumed, so a viewport smaller than the space left free cannot make
        // the scale zero or negative.
        const double sw = std::max(1, area.width()) / page.width();
        if (m_zoom == PageWidth)
            return sw;
        return std::min(sw, std::max(1, area.height()) / page.height());
    }
    return m_zoom / 100.0 * logicalDpiX() / kTwipsPerInch;
}

bool Viewer::eventFilter(QObject *watched, QEvent *event)
{
    // Only the fitting modes depend on the viewport, and this test tells them from percentages by
    // their being negative. The event is passed on in either case.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && m_zoom < 0)
        m_pageWidget->refit();
    return QWidget::eventFilter(watched, event);
}

void Viewer::updateControls()
{
    // While pages are still being laid out their number may not be known: more may follow.
    const int n = pagesKnown();
    const bool more = m_pagination && m_pagination->pageCount() < 0;
    m_first->setEnabled(m_page > 1);
    m_prev->setEnabled(m_page > 1);
    m_next->setEnabled(m_page < n || more);
    m_last->setEnabled(m_page < n || more);
    // Without the block, narrowing the range could turn a page: a box at 7 given the range 1 to 3
    // would move to 3 and call showPage(3) while m_page is 1.
    m_pageBox->blockSignals(true);
    m_pageBox->setRange(n > 0 ? 1 : 0, n);
    m_pageBox->setValue(m_page);
    m_pageBox->blockSignals(false);
    m_pageBox->setEnabled(n > 1);
    m_pageOf->setText(more ? tr("of %1+").arg(n) : tr("of %1").arg(n));
    m_print->setEnabled(n > 0);
    m_export->setEnabled(n > 0);
    m_zoomBox->setEnabled(n > 0);
}

// Gives false after telling the user why, so exportReport() then neither remembers the folder nor
// reports success.
bool Viewer::exportTo(const QString &path)
{
    try {
        WaitCursor wait;
        exportPdf(pageModel(), path, m_report ? m_report->caption() : QString());
    } catch (const Error &e) {
        forms::MsgBox(e.message());
        return false;
    }
    return true;
}

void Viewer::printReport()
{
    if (pageCount() == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so that it starts from the report's own paper size and
    // orientation.
    printer.setPageLayout(pageLayout(pageModel()));
    printer.setFullPage(true); // the layout places everything from the paper's corner
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        WaitCursor wait;
        // The dialog's range is 1-based and inclusive, as paintPages() takes it; the current page
        // is the one shown in the viewer.
        if (printer.printRange() == QPrinter::PageRange)
            paintPages(&printer, pageModel(), printer.fromPage(), printer.toPage());
        else if (printer.printRange() == QPrinter::CurrentPage)
            paintPages(&printer, pageModel(), m_page, m_page);
        else
            paintPages(&printer, pageModel());
    } catch (const Error &e) {
        forms::MsgBox(e.message());
    }
}

void Viewer::exportReport()
{
    if (pageCount() == 0)
        return;
    QString caption;
    QStringList parts;
    if (m_report) {
        // A report without a caption offers its definition's name for the file instead.
        caption = m_report->caption().isEmpty() ? m_report->name() : m_report->caption();
        parts = m_report->choice();
    }
    const QString offered = QDir(exportFolder()).filePath(pdfFileName(caption, parts));
    const QString title = tr("Export to PDF");
    const SaveFileChooser &choose = saveFileChooser();
    const QString path =
        choose ? choose(this, title, offered) : chooseWithDialog(this, title, offered);
    if (path.isEmpty() || !exportTo(path))
        return;
    const QFileInfo saved(path);
    // Remembered only after the file was written, so a folder that failed is not offered next
    // time.
    exportSettings().setValue(QLatin1String(kPdfFolderKey), saved.absolutePath());
    forms::MsgBox(tr("The report was saved as the PDF file\n%1\nin the folder\n%2")
                      .arg(saved.fileName(), QDir::toNativeSeparators(saved.absolutePath())));
}

} // namespace report
