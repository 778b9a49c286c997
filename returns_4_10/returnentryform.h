// The frame every entry window of returns 4(1) to 10 shares: the entry or update variant fixed
// when the window loads, the year and district boxes with their lists, the three buttons (save,
// report, close), close and unload showing the backdrop, the apostrophe filter of the free-text
// boxes, the labelled detail boxes one under the other, the print window and pcode of each
// return, and the save with its message and the reset after it.
#pragma once

#include "platform/forms/forms.h"
#include "returns_1_3/figuresread.h"
#include "returns_1_3/returnform.h"
#include "returns_1_3/returnrules.h"
#include "shell/workform.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace returns_4_10 {

class ReturnEntryForm : public shell::WorkForm
{
    Q_OBJECT
public:
    ReturnEntryForm(const QString &name, const returns_1_3::ReturnTable &table);

    // The variant fixed by the first load: update mode (mode "up") or entry.
    bool updateMode() const { return m_update; }
    // Does the window serve the mode the menu has just set? (false before its load)
    bool servesFlags() const;

    void Form_Load() override;
    Q_INVOKABLE virtual void Combo2_GotFocus();              // district list
    Q_INVOKABLE void Command6_Click();                       // save
    Q_INVOKABLE virtual void Command2_Click();               // report
    Q_INVOKABLE void Command1_Click() { closeToBackdrop(); } // close

    forms::Frame *fmMain;
    forms::ComboBox *Combo1;        // year
    forms::ComboBox *Combo2;        // district
    forms::CommandButton *Command6; // save "lso"
    forms::CommandButton *Command2; // report "fjiksVZ"
    forms::CommandButton *Command1; // close "Dykst"

protected:
    // The detail boxes fill the table's columns in order from `first` (0 is sno).
    void storeBoxesFrom(int first);
    // The return's own part of the load: its fixed lists filled, its boxes emptied (by
    // default the detail boxes).
    virtual void resetBoxes() { clearBoxes(); }
    // The key of the row as the boxes stand (in the order of the table's key columns) and the
    // stored columns after sno. Throws db::Error with a message for the user when the boxes
    // cannot be stored.
    virtual QVariantList keyValues() const = 0;
    virtual QVariantList rowValues() const = 0;
    // The print choice window of the return and the pcode it reads.
    QString reportWindow() const;
    QString reportCode() const;
    // What a stored save leaves on the screen: by default the window starts afresh.
    virtual void afterSave() { Form_Load(); }
    // Where the clerk goes on after a stored save: where the next return starts (by default the
    // year box of the fresh window).
    virtual QWidget *nextReturnBox() const { return Combo1; }
    // Writes the checked row (the stored columns after sno): by default an entry adds it and an
    // update replaces the rows of the key (none when the choice had no stored row).
    // replaceShown: an update whose boxes show the stored row of the key; check (an update): the
    // rows it replaces as read, and what it stored. Throws db::ChangedSinceRead or db::Error.
    virtual void store(const QVariantList &values, bool replaceShown,
                       returns_1_3::UpdateCheck *check);

    const returns_1_3::ReturnTable &table() const { return m_table; }

    // New controls in the "Kruti Dev" font.
    forms::Label *label(QWidget *parent, const QString &name, const QString &caption);
    forms::ComboBox *choiceBox(QWidget *parent, const QString &name);
    // The choice frame Frame1 in fmMain: the year box with its label Label1 "o\"kZ" and the
    // district box with Label2 "ftyk", placed as given.
    forms::Frame *yearDistrictFrame(const QRect &frame, const QRect &yearLabel,
                                    const QRect &yearBox, const QRect &districtLabel,
                                    const QRect &districtBox);
    // The choice frame of the returns kept per body (4(2), 5, 6): year and district, and under
    // them the body kind box Combo4 with Label3, which it gives.
    forms::ComboBox *yearDistrictBodyChoices();
    // Replaces each apostrophe of the box by “ when it loses the focus.
    void filterApostrophes(forms::TextBox *box);
    // The save, report and close buttons side by side, 110 by 40, the first at left, top.
    void placeButtons(int left, int top);
    // Tab moves along the controls given, then the detail boxes, then the save, report and
    // close buttons.
    void chainTabs(QList<QWidget *> controls);

    // The details of a return one under the other: each a label on the left and a text box
    // right of it whose apostrophes are replaced when it loses the focus.
    struct DetailRow
    {
        const char *caption;
        bool multiLine = false;
        int height = 34; // of the box
    };
    struct DetailColumn
    {
        int top;         // of the first row
        int firstLabel;  // number of the first label's name; the boxes are Text1 on
        int labelWidth;  // the labels stand at the left, 10 in
        int labelHeight; // at the least; a higher box makes its label as high
        int boxLeft;
        int boxWidth;
        int gap;          // between a label and the next row
        bool wrap = true; // labels wrap their words and keep to the top left
    };
    // Makes the rows in frame, appends their boxes to the detail boxes, and gives the top of
    // the row that would come next.
    int addDetailRows(QWidget *frame, const std::vector<DetailRow> &rows,
                      const DetailColumn &column);
    // Names the detail boxes in order: each pointer given takes the next box.
    void nameBoxes(std::initializer_list<forms::TextBox **> names) const;
    // Empties the detail boxes.
    void clearBoxes();

    QList<forms::TextBox *> m_boxes; // the detail boxes, Text1 on

    // Update mode: the distinct values of column among the stored rows of the year and, when
    // given, the district, in the order the database returns them (empty without a year).
    QStringList storedValues(const QString &column, bool ofDistrict) const;
    // The returns with one row per person within a year, district and body kind (4(2), 5):
    // the name list shown in update mode in place of the name box, or the box in entry mode;
    // and the names (last key column) of the group's rows of the kind city, in the order
    // stored, a name once per row. A list that cannot be read stays empty.
    void placeNameEntry(forms::ComboBox *names, forms::TextBox *nameBox);
    void fillGroupNames(forms::ComboBox *names, const QString &city) const;
    // Update mode: the stored row of the key as the boxes stand goes into the boxes
    // (showStoredRow), unless they show it already: what was typed since then stays. Outside
    // update mode, when there is no such row or it cannot be read, the boxes keep what they hold.
    void loadStoredRow();
    // A stored row (every column) into the boxes: by default the detail boxes from column
    // `first` of readsStoredRowIn on.
    virtual void showStoredRow(const QVariantList &row);
    // Puts a stored field into a box as text; a Null field leaves the box as it is.
    static void loadField(forms::TextBox *box, const QVariant &field);
    // The box whose focus (or leaving) reads the stored row, where an update's save whose check
    // of the stored row could not be read sends the clerk; the default showStoredRow starts at
    // column first.
    void readsStoredRowIn(QWidget *box, int first = 3)
    {
        m_readingBox = box;
        m_firstShown = first;
    }
    // The first box of the figures, where a refused update's correction is typed again: by
    // default the box that reads the stored row.
    virtual QWidget *figureBox() const { return m_readingBox; }
    // The choice boxes that name the stored row an update replaces (year and district, and
    // the return's own, in tab order).
    void namesRowBy(const QList<QWidget *> &choices) { m_keyChoices = choices; }
    virtual QList<QWidget *> namingBoxes() const { return m_keyChoices; }

    returns_1_3::FiguresRead m_read; // update mode: the key the boxes were read for
    QWidget *m_readingBox = nullptr;
    int m_firstShown = 3;
    QList<QWidget *> m_keyChoices;

private:
    returns_1_3::ReturnTable m_table;
    bool m_fixed = false;
    bool m_update = false;
};

} // namespace returns_4_10
