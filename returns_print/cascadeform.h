// A choice window whose lists cascade through one table: the first box lists the distinct
// values of the first column, each later box, when it gains the focus, those of its column in
// the rows that hold the texts of the boxes above it; the report button runs the command with
// the texts of the boxes in use, top to bottom. That focus step is the ComboN_GotFocus of every
// box after the first (Per7_rep, Per34_rep, Can_rep_frm).
#pragma once

#include "returns_print/choiceform.h"

#include <optional>

namespace returns_print {

class CascadeForm : public ChoiceForm
{
    Q_OBJECT
public:
    // What the window lists and prints.
    struct Cascade
    {
        QString table;       // from the window's fixed table of returns, never typed text
        QStringList columns; // the column of each box in use, top to bottom
        QString command;
        QString report;
    };

    // A window that serves one report whatever `pcode` says passes its cascade; the others
    // give theirs for the return they loaded for (cascade()).
    CascadeForm(const QString &name, const QString &caption, const QList<Box> &boxes,
                std::optional<Cascade> fixed = std::nullopt);

    bool servesFlags() const override;
    void Command1_Click() override;

protected:
    // The cascade of the return the window serves; none: it lists nothing and its report
    // button only closes it.
    virtual std::optional<Cascade> cascade() const { return m_fixed; }
    void load() override;

private:
    // Refills box `index` (counted from 0) from the texts of the boxes above it; a box the
    // cascade does not use is left as it is.
    void refill(int index);

    QList<forms::ComboBox *> m_order; // the boxes, top to bottom
    std::optional<Cascade> m_fixed;
};

} // namespace returns_print
