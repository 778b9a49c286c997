// The print choice windows' shared protocol. A choice window holds a frame of labelled,
// editable combo boxes (top to bottom, in tab order) and the report button `Command1`. It fixes
// the return it serves (`pcode`) when it loads; the load fills the first box, each later box is
// refilled whenever it gains the focus from a query that binds the texts of the boxes above it;
// the report button runs the return's command with the box texts and shows its data report,
// then unloads the window. A failing list query or command shows the database's message; the
// window stays open and no report opens.
//
// A new choice window: derive, give the boxes to the constructor, fill the first box in load(),
// declare the GotFocus handlers of the later boxes (`Combo2_GotFocus`, each calls fill()), and
// let Command1_Click call print(); a window whose lists cascade through one table derives from
// CascadeForm instead. Register it with forms::showServing<T> so that showing it for another
// return loads it afresh:
//   shell::registerWindow("Per7_rep", &forms::showServing<Per7_rep>);
#pragma once

#include "platform/forms/forms.h"

namespace returns_print {

// A return a choice window prints, one entry of the window's fixed table of returns: the code
// `pcode` names it by, the table its lists read (nullptr where the window lists from
// elsewhere), the data environment's command, the data report, and whether it is chosen by
// block as well.
struct PrintedReturn
{
    const char *code;
    const char *table;
    const char *command;
    const char *report;
    bool byBlock;
};

class ChoiceForm : public forms::Form
{
    Q_OBJECT
public:
    // A box: its number N (the combo box `ComboN` and its label `LabelN`) and the label's
    // caption (glyph codes).
    struct Box
    {
        int number;
        const char *caption;
    };
    ChoiceForm(const QString &name, const QString &caption, const QList<Box> &boxes);

    // The return the window serves: `pcode` as it stood when the window loaded.
    QString variant() const { return m_variant; }
    // Does the window serve the return the flags name now?
    virtual bool servesFlags() const;

    void Form_Load() final;
    Q_INVOKABLE virtual void Command1_Click() = 0;

    forms::Frame *Frame1;
    forms::CommandButton *Command1;
    // The boxes by number; nullptr where the window has no box of that number.
    forms::ComboBox *Combo1 = nullptr;
    forms::ComboBox *Combo2 = nullptr;
    forms::ComboBox *Combo3 = nullptr;
    forms::ComboBox *Combo4 = nullptr;
    forms::ComboBox *box(const QString &name) const;
    forms::Label *label(const QString &name) const;

protected:
    // The load's own fills, after the connection is open and the variant fixed.
    virtual void load() = 0;
    // Clears the box and adds the first field of every row of the query (values bound in
    // order), skipping nulls, in the order returned. A failing query shows the database's
    // message and leaves the box with what was added; returns false then.
    bool fill(forms::ComboBox *box, const QString &sql, const QVariantList &values = {});
    // Runs the command with the texts in parameter order and shows the report, then unloads
    // the window. A failing command shows the database's message, keeps the window and shows
    // no report; returns false then.
    bool print(const QString &command, const QStringList &texts, const QString &report);
    // The same with the return's command and report; a window loaded for no return it prints
    // only closes.
    bool printReturn(const PrintedReturn *r, const QStringList &texts);

private:
    QString m_variant;
    QList<forms::ComboBox *> m_boxes;
    QList<forms::Label *> m_labels;
};

// The captions the boxes share (glyph codes).
inline const char *const kDistrictCaption = "ftyk";
inline const char *const kYearCaption = "o\"kZ";
inline const char *const kBlockCaption = "fodkl[k.M+";
inline const char *const kDescriptionCaption = "fooj.k";

// The entry of a window's fixed table of returns that has the code, or nullptr.
template <typename R, std::size_t N> const R *findReturn(const R (&returns)[N], const QString &code)
{
    for (const R &r : returns)
        if (code == QLatin1String(r.code))
            return &r;
    return nullptr;
}

// Trims blanks (spaces) from both ends of a text, as the year is trimmed before a print.
QString trimBlanks(const QString &text);

} // namespace returns_print
