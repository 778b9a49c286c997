// List view (ls1): rows of text cells (column 0 the item, the others its sub-items), optional
// check boxes, one selected row, DblClick. Backed by a model: setRows() fills 100,000 rows fast.
// A cell keeps its stored text (glyph codes) in Qt::UserRole; columns marked Kruti show it
// converted to Devanagari.
#pragma once

#include "platform/forms/controls.h"

#include <QAbstractTableModel>
#include <QLabel>
#include <QTreeView>

#include <functional>
#include <vector>

namespace forms {

class ListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Row
    {
        QStringList cells;
        bool checked = false;
    };
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QStringList headers;
    std::vector<bool> kruti;
    bool checkBoxes = false;
    std::vector<Row> rows;

    void reset(std::vector<Row> newRows);
    void append(std::vector<Row> more);
    void insertRowAt(int row, Row r);
    void removeRowAt(int row);
    void setCell(int row, int col, const QString &text);
    void setChecked(int row, bool on);
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }

    // Rows read page by page as the view scrolls (ListView::setRowSource).
    std::function<QList<QStringList>()> source;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    bool fetchPage(); // one more page from the source; false when it has no more
    // The last page asked for could not be read: the source is kept, but the view asks for no
    // more until the clerk does (ListView::readOn), so a failing server is not asked in a loop.
    bool pageFailed = false;

private:
    // A page is being read: the view, painting while a server's answer is waited for, may ask
    // for more again, and the same page would be read twice.
    bool m_fetching = false;

public:
signals:
    void checkToggled(int row);
    // A page asked for by the view could not be read (why: the database's message).
    void pageReadFailed(const QString &why);
};

class ListView : public QTreeView, public Control
{
    Q_OBJECT
public:
    using Control::setFocus;
    void raiseGotFocus() override { emit GotFocus(); }
    void raiseLostFocus() override { emit LostFocus(); }
    void raiseKeyPress(int &KeyAscii) override { emit KeyPress(KeyAscii); }

public:
    ListView(QWidget *parent, const QString &name);

    // Column headers (and optional widths in pixels); clears the rows.
    void setColumns(const QStringList &headers, const QList<int> &widths = {});
    void setColumnKruti(int column, bool on);
    void setCheckBoxes(bool on);
    bool checkBoxes() const { return m_model->checkBoxes; }

    void clear(); // removes every row (ListItems.Clear)
    int addRow(const QStringList &cells, bool checked = false); // returns its index
    void insertRow(int row, const QStringList &cells);
    void removeRow(int row);
    void setRows(const QList<QStringList> &rows);    // replaces all rows at once
    void appendRows(const QList<QStringList> &rows); // adds rows at once
    // Replaces all rows with the pages of nextPage: the first page is read at once (its errors
    // reach the caller), the following ones when the view scrolls to the end. An empty page
    // ends the list. clear() and setRows() drop the source.
    // A following page that cannot be read is told once (naming the rest of `what`, as "voters
    // found") and the list shows that it is incomplete; nextPage is asked for the same page
    // again when the clerk scrolls down or presses End (so it must not move on when it throws).
    void setRowSource(std::function<QList<QStringList>()> nextPage,
                      const QString &what = QStringLiteral("list"));
    bool hasMoreRows() const { return bool(m_model->source); }
    // A page could not be read: the rows shown are not all (the note under the rows says so).
    bool isIncomplete() const { return m_model->pageFailed; }
    void readOn();       // asks again for the page that could not be read
    void fetchAllRows(); // reads the remaining pages now (errors reach the caller)
    int rowCount() const { return int(m_model->rows.size()); }
    int columnCount() const { return m_model->headers.size(); }

    QString cell(int row, int column) const; // stored text; "" outside the row's cells
    void setCell(int row, int column, const QString &text);
    QStringList rowCells(int row) const;
    bool isChecked(int row) const;
    void setChecked(int row, bool on); // raises ItemCheck when it changes

    int selectedRow() const; // -1 when none
    void setSelectedRow(int row);

    ListModel *listModel() const { return m_model; }

signals:
    void GotFocus();
    void LostFocus();
    void KeyPress(int &KeyAscii);
    void ItemClick(int row); // a row was clicked or chosen with the keys
    void ItemCheck(int row); // a row's check box changed
    void DblClick();         // double click on a row (it is the selected row)

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void tellPageFailed(const QString &why);
    void showIncomplete(bool on);
    bool atBottom() const;

    ListModel *m_model;
    QString m_what;           // what the rows are, for the message of a page that failed
    QLabel *m_incompleteNote; // shown over the foot of the rows while the list is incomplete
    bool m_failing = false;   // a page has just failed: the clerk has not been told yet
};

} // namespace forms
