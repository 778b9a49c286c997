// What every result entry window shares: the content frame with its result frame and the three
// buttons (save, report, close), close and unload showing the backdrop, fitting, the fields of
// year, district and winner's name (and post and reserved category where the window has them),
// the layout of the fields, the load and its list fills (years showing "2005", districts,
// reserved categories, the one post item), the apostrophe filter of its free-text boxes, and the
// save: "Record Saved" and a reset when the result was stored, the database's reason (and the
// boxes as they were) when it was not.
#pragma once

#include "platform/forms/forms.h"
#include "shell/workform.h"

namespace results {

class ResultForm : public shell::WorkForm
{
    Q_OBJECT
public:
    // withPost: the window has the post and reserved-category lists.
    ResultForm(const QString &name, const QString &frameCaption, bool withPost);

    // Also the reset after a save: the year list starts again, the variant's own part runs, the
    // district and reserved-category lists are filled afresh and the text boxes emptied. The
    // first show starts at the year, first in the order of entry; a reset goes to the post list
    // (a window without one leaves the focus where it is).
    void Form_Load() override;
    // The save: stores the result; on success says "Record Saved" and loads the window again (its
    // reset); on a refusal says why and keeps what was typed.
    Q_INVOKABLE void Command6_Click();
    Q_INVOKABLE void Command1_Click() { closeToBackdrop(); } // close

    forms::Frame *fmMain;
    forms::Frame *Frame1;
    forms::CommandButton *Command6; // save "lso"
    forms::CommandButton *Command2; // report "fjiksVZ": the results print from the report menu
    forms::CommandButton *Command1; // close "Dykst"

    forms::Label *Label17, *Label14, *Label3;
    forms::Label *Label2 = nullptr, *Label4 = nullptr;
    forms::ComboBox *Combo4;           // year
    forms::ComboBox *Combo3 = nullptr; // post (not stored by every window)
    forms::ComboBox *Combo1;           // district
    forms::TextBox *Text1;             // winner's name
    forms::ComboBox *Combo5 = nullptr; // reservation

protected:
    // New controls in the "Kruti Dev" font inside the result frame.
    forms::Label *label(const QString &name, const QString &caption);
    forms::ComboBox *choiceBox(const QString &name);
    forms::TextBox *textBox(const QString &name);

    // A label and its box. Fields flow two to a row, left then right, in the order of entry; a
    // field in the same place as the one before it (shown instead of it) takes no place of its
    // own.
    struct Field
    {
        QWidget *label;
        QWidget *box;
        bool samePlace = false;
    };
    // Places the fields, sizes the result frame for their rows, puts the buttons below it, and
    // sets the focus order: the boxes in the order given, then save, report and close.
    void layOut(const QList<Field> &fields);

    // The variant's part of the load, after the year list: its post item and layout.
    virtual void loadVariant() {}
    // The text boxes the load empties.
    virtual QList<forms::TextBox *> textBoxes() const { return {Text1}; }

    // The post list of a variant: the one item, none chosen.
    static void setPost(forms::ComboBox *box, const QString &post);

    // Every apostrophe in these free-text boxes becomes the opening typographic quote when the
    // box loses the focus.
    void filterOnLeave(const QList<forms::TextBox *> &boxes);

    // Stores the result the boxes hold; throws db::Error when it is refused.
    virtual void store() = 0;
};

} // namespace results
