#include "platform/forms/listview.h"

#include "platform/forms/form.h"
#include "platform/glyph/glyph.h"

#include <QHeaderView>
#include <QScopedValueRollback>

namespace forms {

// ---- ListModel ----

int ListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : qMax(1, int(headers.size()));
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows.size()))
        return {};
    const Row &r = rows[size_t(index.row())];
    const int c = index.column();
    const bool k = c < int(kruti.size()) && kruti[size_t(c)];
    switch (role) {
    case Qt::DisplayRole: {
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
    if (role == Qt::CheckStateRole && checkBoxes && index.column() == 0) {
        setChecked(index.row(), value.toInt() == Qt::Checked);
        return true;
    }
    return false;
}

QVariant ListModel::headerData(int section, Qt::Orientation o, int role) const
{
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
    beginInsertRows({}, first, first + int(more.size()) - 1);
    rows.insert(rows.end(), std::make_move_iterator(more.begin()),
                std::make_move_iterator(more.end()));
    endInsertRows();
}

void ListModel::insertRowAt(int row, Row r)
{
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
    while (cells.size() <= col)
        cells.append(QString());
    cells[col] = text;
    emit dataChanged(index(row, col), index(row, col));
}

void ListModel::setChecked(int row, bool on)
{
    if (row < 0 || row >= int(rows.size()) || rows[size_t(row)].checked == on)
        return;
    rows[size_t(row)].checked = on;
    emit dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
    emit checkToggled(row);
}

bool ListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && bool(source);
}

void ListModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid())
        return;
    // Called by the view while it scrolls: a failed page is shown and ends the list.
    guard([this] {
        try {
            fetchPage();
        } catch (...) {
            source = nullptr;
            throw;
        }
    });
}

bool ListModel::fetchPage()
{
    if (!source || m_fetching)
        return false;
    QList<QStringList> page;
    {
        const QScopedValueRollback<bool> fetching(m_fetching, true);
        page = source();
    }
    if (page.isEmpty()) {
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
    : QTreeView(parent), Control(this), m_model(new ListModel(this))
{
    setObjectName(name);
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setStretchLastSection(false);
    watchKeys(this);
    connect(m_model, &ListModel::checkToggled, this, &ListView::ItemCheck);
    connect(this, &QTreeView::clicked, this,
            [this](const QModelIndex &i) { emit ItemClick(i.row()); });
    connect(this, &QTreeView::doubleClicked, this, [this](const QModelIndex &i) {
        setSelectedRow(i.row());
        emit DblClick();
    });
}

void ListView::setColumns(const QStringList &headers, const QList<int> &widths)
{
    m_model->beginReset();
    m_model->headers = headers;
    m_model->kruti.assign(size_t(headers.size()), false);
    m_model->rows.clear();
    m_model->endReset();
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
    m_model->source = nullptr;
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
    std::vector<ListModel::Row> v;
    v.reserve(size_t(rows.size()));
    for (const QStringList &r : rows)
        v.push_back({r, false});
    m_model->source = nullptr;
    m_model->reset(std::move(v));
}

void ListView::setRowSource(std::function<QList<QStringList>()> nextPage)
{
    clear();
    m_model->source = std::move(nextPage);
    try {
        m_model->fetchPage();
    } catch (...) {
        m_model->source = nullptr;
        throw;
    }
}

void ListView::fetchAllRows()
{
    while (m_model->fetchPage()) {
    }
}

void ListView::appendRows(const QList<QStringList> &rows)
{
    std::vector<ListModel::Row> v;
    v.reserve(size_t(rows.size()));
    for (const QStringList &r : rows)
        v.push_back({r, false});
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
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex i = m_model->index(row, 0);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect |
                                             QItemSelectionModel::Rows);
    scrollTo(i);
}

} // namespace forms
