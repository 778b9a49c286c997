// The frame every return window shares: the entry or update variant fixed when the window
// loads, the three buttons (save, report, close), close and unload showing the backdrop, the
// year, district, post and block lists, the wide drop-down lists, and the save with its
// message.
#pragma once

#include "platform/forms/forms.h"
#include "returns_1_3/returnrules.h"
#include "shell/workform.h"

#include <QVariantList>

#include <functional>
#include <initializer_list>

namespace returns_1_3 {

// What a list of the entries a return's table holds names when it could not be read.
inline const QString kStoredEntries = QStringLiteral("The entries stored for this return");
// What a load of the figures stored for the boxes' choice names when it could not read them.
inline const QString kStoredFigures = QStringLiteral("The figures stored for this choice");

// Names a return's figure boxes in its refusals, in the order of its figures (figureBoxName);
// a null entry stands for a figure the window has no box for.
template <typename Boxes> void nameFigureBoxes(const Boxes &boxes)
{
    qsizetype i = 0;
    for (forms::TextBox *box : boxes) {
        if (box)
            forms::nameInMessages(box, figureBoxName(i));
        ++i;
    }
}

class ReturnForm : public shell::WorkForm
{
    Q_OBJECT
public:
    explicit ReturnForm(const QString &name);

    // The variant fixed by the first load: update mode ("up") or entry, and the pcode.
    bool updateMode() const { return m_update; }
    QString variant() const { return m_pcode; }
    // The mode flag as the first load found it ("up", "ad" or anything the flag held).
    QString fixedMode() const { return m_mode; }
    // Does the window serve the flags the menu has just set? (false before its load)
    bool servesFlags() const;

    Q_INVOKABLE void Command1_Click() { closeToBackdrop(); } // close

    forms::Frame *fmMain;
    forms::CommandButton *Command6; // save "lso"
    forms::CommandButton *Command2; // report "fjiksVZ"
    forms::CommandButton *Command1; // close "Dykst"

protected:
    // Reads mode and pcode on the first load only: later loads (the reset after a save) keep
    // the variant, so that the layout and the saves always agree.
    void fixVariant();

    // New controls in the "Kruti Dev" font.
    forms::Label *label(QWidget *parent, const QString &name, const QString &caption);
    forms::ComboBox *choiceBox(QWidget *parent, const QString &name);
    // The save, report and close buttons side by side, 110 by 40, the first at left, top.
    void placeButtons(int left, int top);
    // The choices of a frame: each a label LabelN and a pick-only box ComboN in the "Kruti
    // Dev" font, placed as given, made in order.
    struct Choice
    {
        forms::Label **label;
        int labelNo;
        const char *caption; // none for a label captioned later
        QRect labelAt;
        forms::ComboBox **box;
        int boxNo;
        QRect boxAt;
    };
    static void addChoices(QWidget *frame, std::initializer_list<Choice> choices);

    // The fixed years, showing "2005".
    static void fillYears(forms::ComboBox *box);
    // The districts, the posts, and the blocks of the district named in the district box. A
    // failed read is told and leaves its box empty.
    static void fillDistricts(forms::ComboBox *box);
    static void fillPosts(forms::ComboBox *box);
    static void refillBlocks(forms::ComboBox *block, const forms::ComboBox *district);
    // Update mode: the distinct values the window's own table holds, read by its rules. A
    // failed read is told and leaves the box empty.
    static void fillStoredValues(forms::ComboBox *box, const std::function<QStringList()> &read);

private:
    bool m_fixed = false;
    bool m_update = false;
    QString m_pcode;
    QString m_mode;
};

// Does the mode the menu set ask for update mode?
bool menuAsksUpdate();

// Shows the default instance of a return window that serves one return in either mode (its
// pcode plays no part): one open in the other mode opens afresh in the mode the menu set
// (forms::showServing).
template <typename T> forms::Form *showReturnOfMode()
{
    return forms::showServing<T>(
        [](const T &open) { return open.updateMode() == menuAsksUpdate(); });
}

// The update-mode lists of a window taken from its own table (storedColumnValues); a failed
// read is told and leaves the box empty.
void fillStoredColumnValues(forms::ComboBox *box, const QString &table, const QString &column,
                            const QStringList &where = {}, const QVariantList &values = {},
                            bool distinct = true);

} // namespace returns_1_3
