/*
 * Keeps rows of text cells in a table model and shows them in a flat tree view, filled at once or
 * page by page from a callback. The view pulls pages through canFetchMore and fetchMore, while
 * setRowSource and fetchAllRows call fetchPage directly so that its exceptions reach their caller.
 * A page that fails during scrolling sets pageFailed, which stops further pulling, and travels by
 * signal to tellPageFailed, which shows the note and queues one message. readOn then clears the
 * flag and asks the kept source again. Replacing the rows drops the source first, so pages of an
 * old list cannot land in a new one.
 */
#include "platform/forms/listview.h"

#include "platform/db/messageerror.h"
#include "platform/forms/form.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/scaffold.h"
#include "platform/glyph/glyph.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace forms {

// ---- ListModel ----

int ListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows have no children, so the tree stays a flat list.
    return parent.isValid() ? 0 : int(rows.size());
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    // Without headers there is still one column, so index(row, 0), which selecting and checking
    // rely on, stays valid.
    return parent.isValid() ? 0 : qMax(1, int(headers.size()));
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows.size()))
        return {};
    const Row &r = rows[size_t(index.row())];
    const int c = index.column();
    // The flags may be fewer than the columns; a column beyond them counts as plain text.
    const bool k = c < int(kruti.size()) && kruti[size_t(c)];
    switch (role) {
    case Qt::DisplayRole: {
        // value() gives an empty string where a row has fewer cells than there are columns.
        const QString t = r.cells.value(c);
        return k ? glyph::toUnicode(t) : t;
    }
    case Qt::UserRole:
        return r.cells.value(c);
    case Qt::FontRole:
        if (k)
            return glyph::hindiFont();
        return {};
    case Qt::CheckStateRole:
        if (checkBoxes && c == 0)
            return r.checked ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

bool ListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // A click on a check box arrives here from the view. Anything but Qt::Checked counts as off,
    // and true is returned even if the state was already the one asked for.
    if (role == Qt::CheckStateRole && checkBoxes && index.column() == 0) {
        setChecked(index.row(), value.toInt() == Qt::Checked);
        return true;
    }
    return false;
}

QVariant ListModel::headerData(int section, Qt::Orientation o, int role) const
{
    // This also covers the single column reported while there are no headers.
    if (o != Qt::Horizontal || section >= headers.size())
        return {};
    const bool k = section < int(kruti.size()) && kruti[size_t(section)];
    if (role == Qt::DisplayRole)
        return k ? glyph::toUnicode(headers[section]) : headers[section];
    if (role == Qt::UserRole)
        return headers[section];
    if (role == Qt::FontRole && k)
        return glyph::hindiFont();
    return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (checkBoxes && index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

void ListModel::reset(std::vector<Row> newRows)
{
    beginResetModel();
    rows = std::move(newRows);
    endResetModel();
}

void ListModel::append(std::vector<Row> more)
{
    if (more.empty())
        return;
    const int first = int(rows.size());
    // Qt wants the last index inclusive: 3 rows added to 10 are announced as 10 to 12. An empty
    // batch would give a last index below the first, hence the early return above.
    beginInsertRows({}, first, first + int(more.size()) - 1);
    rows.insert(rows.end(), std::make_move_iterator(more.begin()),
                std::make_move_iterator(more.end()));
    endInsertRows();
}

void ListModel::insertRowAt(int row, Row r)
{
    // Out-of-range positions are clamped, not refused: with 5 rows, -1 inserts at the top and 99
    // at index 5, the end.
    row = qBound(0, row, int(rows.size()));
    beginInsertRows({}, row, row);
    rows.insert(rows.begin() + row, std::move(r));
    endInsertRows();
}

void ListModel::removeRowAt(int row)
{
    if (row < 0 || row >= int(rows.size()))
        return;
    beginRemoveRows({}, row, row);
    rows.erase(rows.begin() + row);
    endRemoveRows();
}

void ListModel::setCell(int row, int col, const QString &text)
{
    if (row < 0 || row >= int(rows.size()) || col < 0)
        return;
    QStringList &cells = rows[size_t(row)].cells;
    // A short row is padded up to the column: with 2 cells and col 4, three empty cells are added
    // and the last of them takes the text.
    while (cells.size() <= col)
        cells.append(QString());
    cells[col] = text;
    emit dataChanged(index(row, col), index(row, col));
}

void ListModel::setChecked(int row, bool on)
{
    // An unchanged state raises no signal, so an ItemCheck handler that sets the same value again
    // does not call itself endlessly.
    if (row < 0 || row >= int(rows.size()) || rows[size_t(row)].checked == on)
        return;
    rows[size_t(row)].checked = on;
    emit dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
    emit checkToggled(row);
}

bool ListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && bool(source) && !pageFailed;
}

void ListModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || pageFailed)
        return;
    // Called by the view while it scrolls: a page that fails keeps the source, so that the same
    // page can be asked for again, and the view says that the list is incomplete.
    QString why;
    // The call comes from inside Qt's view code, which exceptions must not pass through, so a
    // failure is turned into a flag and a signal.
    try {
        fetchPage();
        return;
    } catch (const db::MessageError &e) {
        why = e.message();
    } catch (const std::exception &e) {
        why = QString::fromLocal8Bit(e.what());
    }
    // Set before the signal, so that listeners, and a view that asks again meanwhile, already find
    // paging stopped.
    pageFailed = true;
    emit pageReadFailed(why);
}

bool ListModel::fetchPage()
{
    // False therefore means either that no page is left or that a read is already under way.
    if (!source || m_fetching)
        return false;
    QList<QStringList> page;
    {
        // The flag is restored even if source() throws, so the page can be asked for again. The
        // scope ends before the rows are appended, so a fetch prompted by the new rows is not
        // refused.
        const QScopedValueRollback<bool> fetching(m_fetching, true);
        page = source();
    }
    if (page.isEmpty()) {
        // Dropping the source is what marks the end: canFetchMore and hasMoreRows are false from
        // here on.
        source = nullptr;
        return false;
    }
    std::vector<Row> more;
    more.reserve(size_t(page.size()));
    for (const QStringList &r : page)
        more.push_back({r, false});
    append(std::move(more));
    return true;
}

// ---- ListView ----

ListView::ListView(QWidget *parent, const QString &name)
    : QTreeView(parent), Control(this), m_model(new ListModel(this)),
      m_incompleteNote(new QLabel(this))
{
    setObjectName(name);
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Lets the view measure one row instead of all of them, which matters for very long lists.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setStretchLastSection(false);
    watchKeys(this);
    connect(m_model, &ListModel::checkToggled, this, &ListView::ItemCheck);
    connect(m_model, &ListModel::pageReadFailed, this, &ListView::tellPageFailed);
    // Scrolling down to the end again reads on.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // Reaching the end is harmless in a list that has not failed, since readOn returns at once
        // there.
        if (value == verticalScrollBar()->maximum())
            readOn();
    });
    m_incompleteNote->setObjectName(QStringLiteral("IncompleteNote"));
    m_incompleteNote->setText(
        tr("The list is incomplete: the rest could not be read. Scroll down or press End to "
           "read on."));
    m_incompleteNote->setAutoFillBackground(true);
    m_incompleteNote->setBackgroundRole(QPalette::ToolTipBase);
    m_incompleteNote->setForegroundRole(QPalette::ToolTipText);
    m_incompleteNote->setMargin(4);
    m_incompleteNote->hide();
    connect(this, &QTreeView::clicked, this,
            [this](const QModelIndex &i) { emit ItemClick(i.row()); });
    connect(this, &QTreeView::doubleClicked, this, [this](const QModelIndex &i) {
        // The row is selected before the signal, so a DblClick handler can rely on selectedRow().
        setSelectedRow(i.row());
        emit DblClick();
    });
}

void ListView::setColumns(const QStringList &headers, const QList<int> &widths)
{
    // Headers, flags and rows change within one reset, so the view never sees new columns with old
    // rows.
    m_model->beginReset();
    m_model->headers = headers;
    // Every Kruti mark is cleared, so setColumnKruti has to be called after setColumns.
    m_model->kruti.assign(size_t(headers.size()), false);
    m_model->rows.clear();
    m_model->endReset();
    // Widths come after the reset because the header's sections must exist first; surplus widths
    // are ignored.
    for (int i = 0; i < widths.size() && i < headers.size(); ++i)
        setColumnWidth(i, widths[i]);
}

void ListView::setColumnKruti(int column, bool on)
{
    if (column < 0)
        return;
    if (int(m_model->kruti.size()) <= column)
        m_model->kruti.resize(size_t(column) + 1, false);
    m_model->kruti[size_t(column)] = on;
    // The reset makes the view read headers and cells anew; it also loses the selection.
    m_model->beginReset();
    m_model->endReset();
}

void ListView::setCheckBoxes(bool on)
{
    m_model->beginReset();
    m_model->checkBoxes = on;
    m_model->endReset();
}

void ListView::clear()
{
    dropKeptRead(this);
    // The source goes before the rows do, so the view cannot fetch from it when it finds the list
    // empty.
    m_model->source = nullptr;
    showIncomplete(false);
    m_model->reset({});
}

int ListView::addRow(const QStringList &cells, bool checked)
{
    std::vector<ListModel::Row> one;
    one.push_back({cells, checked});
    m_model->append(std::move(one));
    return rowCount() - 1;
}

void ListView::insertRow(int row, const QStringList &cells)
{
    m_model->insertRowAt(row, {cells, false});
}

void ListView::removeRow(int row)
{
    m_model->removeRowAt(row);
}

void ListView::setRows(const QList<QStringList> &rows)
{
    dropKeptRead(this);
    std::vector<ListModel::Row> v;
    v.reserve(size_t(rows.size()));
    for (const QStringList &r : rows)
        v.push_back({r, false});
    m_model->source = nullptr;
    showIncomplete(false);
    m_model->reset(std::move(v));
}

void ListView::setRowSource(std::function<QList<QStringList>()> nextPage, const QString &what)
{
    clear();
    m_what = what;
    m_model->source = std::move(nextPage);
    try {
        m_model->fetchPage();
    } catch (...) {
        // If the first page fails, the list is left empty with no source and is not marked
        // incomplete; the caller has the exception instead.
        m_model->source = nullptr;
        throw;
    }
}

void ListView::fetchAllRows()
{
    m_model->pageFailed = false;
    try {
        // Each round appends one page: pages of 100, 100 and 40 rows take three rounds, and the
        // empty fourth ends the loop. If one throws, the rows read so far and the source stay, so
        // reading can resume.
        while (m_model->fetchPage()) {
        }
    } catch (...) {
        m_model->pageFailed = true;
        showIncomplete(true);
        throw;
    }
    showIncomplete(false);
}

void ListView::readOn()
{
    if (!m_model->source || !m_model->pageFailed || m_failing)
        return;
    beginAction(); // the clerk asks for the rest again: it connects afresh and is told again
    // Must be cleared first, as fetchMore returns at once while it is set. A new failure sets it
    // again before fetchMore returns, which is why it is tested afterwards.
    m_model->pageFailed = false;
    m_model->fetchMore({});
    if (!m_model->pageFailed)
        showIncomplete(false);
}

// The clerk is told once per page that failed, after the view has finished the step that asked
// for it (a message box's own event loop inside the view's scrolling is avoided). That step (the
// scroll to the end that failed) does not read on again.
void ListView::tellPageFailed(const QString &why)
{
    showIncomplete(true);
    m_failing = true;
    // With this view as context, the queued call is dropped if the view is destroyed first.
    QTimer::singleShot(0, this, [this, why] {
        m_failing = false;
        // With "voters found" the message begins "The rest of the voters found could not be read."
        tellReadFailed(QStringLiteral("The rest of the %1").arg(m_what), why);
    });
}

void ListView::showIncomplete(bool on)
{
    // Hiding the note also allows paging again; showing it leaves the flag to the caller.
    if (!on)
        m_model->pageFailed = false;
    if (on) {
        const QRect area = viewport()->geometry();
        const int h = m_incompleteNote->sizeHint().height();
        // bottom() is the last pixel row inside the area, hence the + 1: for top 20, height 300
        // and a note 24 high, bottom is 319 and the note starts at 296.
        m_incompleteNote->setGeometry(area.left(), area.bottom() + 1 - h, area.width(), h);
        m_incompleteNote->raise();
    }
    m_incompleteNote->setVisible(on);
}

bool ListView::atBottom() const
{
    return verticalScrollBar()->value() == verticalScrollBar()->maximum();
}

void ListView::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // End always asks again; Page Down and Down do so only from the last row. Reading comes before
    // the base class handles the key, so the key can move into the new rows.
    if (isIncomplete() &&
        (key == Qt::Key_End || ((key == Qt::Key_PageDown || key == Qt::Key_Down) &&
                                currentIndex().row() == rowCount() - 1)))
        readOn();
    QTreeView::keyPressEvent(event);
}

void ListView::wheelEvent(QWheelEvent *event)
{
    // A negative delta turns downwards. At the bottom the scroll bar's value no longer changes, so
    // its signal would not trigger the retry.
    if (isIncomplete() && event->angleDelta().y() < 0 && atBottom())
        readOn();
    QTreeView::wheelEvent(event);
}

void ListView::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    // Showing it again recomputes the note's place, after the base class has laid out the
    // viewport.
    if (m_incompleteNote->isVisible())
        showIncomplete(true);
}

void ListView::appendRows(const QList<QStringList> &rows)
{
    std::vector<ListModel::Row> v;
    v.reserve(size_t(rows.size()));
    for (const QStringList &r : rows)
        v.push_back({r, false});
    // Unlike setRows, this keeps the page source and the incomplete mark as they are.
    m_model->append(std::move(v));
}

QString ListView::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return m_model->rows[size_t(row)].cells.value(column);
}

void ListView::setCell(int row, int column, const QString &text)
{
    m_model->setCell(row, column, text);
}

QStringList ListView::rowCells(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return m_model->rows[size_t(row)].cells;
}

bool ListView::isChecked(int row) const
{
    return row >= 0 && row < rowCount() && m_model->rows[size_t(row)].checked;
}

void ListView::setChecked(int row, bool on)
{
    // The model's checkToggled is forwarded as ItemCheck, so a change made by code raises it just
    // as a click does.
    m_model->setChecked(row, on);
}

int ListView::selectedRow() const
{
    const QModelIndexList sel = selectionModel()->selectedRows();
    return sel.isEmpty() ? -1 : sel.first().row();
}

void ListView::setSelectedRow(int row)
{
    if (row < 0 || row >= rowCount()) {
        // An index outside the rows, such as -1, deselects; the current index stays where it was.
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex i = m_model->index(row, 0);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect |
                                             QItemSelectionModel::Rows);
    scrollTo(i);
}

} // namespace forms
