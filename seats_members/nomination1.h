// Page 2 of the nomination declaration: the assets of the candidate, the spouse and the
// dependants, (a) movable in seven classes and (b) immovable in four kinds of four particulars
// and one line of other property. Next stores the page and turns to the liabilities page.
#pragma once

#include "platform/forms/forms.h"
#include "shell/workform.h"

namespace seats_members {

class Nomination1 : public shell::WorkForm
{
    Q_OBJECT
public:
    Nomination1();

    void Form_Load() override;

    Q_INVOKABLE void Command6_Click(); // Next

    forms::Frame *fmMain;
    forms::Frame *Frame2; // (a) movable property
    forms::Frame *Frame1; // (b) immovable property
    // Control arrays (objectName "T1(0)" ...): movable property, one box per class (index 0
    // to 6) for self, spouse, dependants 1, 2 and 3.
    QList<forms::TextBox *> T1, T2, T3, T4, T5;
    // Immovable property, one box per particular (index 0 to 3): agricultural land,
    // non-agricultural land, buildings, houses.
    QList<forms::TextBox *> T11, T12, T13, T14, T15;
    QList<forms::TextBox *> T21, T22, T23, T24, T25;
    QList<forms::TextBox *> T31, T32, T33, T34, T35;
    QList<forms::TextBox *> T41, T42, T43, T44, T45;
    // Other immovable property.
    forms::TextBox *T51, *T52, *T53, *T54, *T55;
    forms::CommandButton *Command6;
    forms::Label *heading; // the declaration the page belongs to

    // The number of the declaration the page was opened for (nom_id at its load); its saves
    // store under it, whichever declaration page 1 has begun since.
    QString declaration() const { return m_nomId; }

private:
    QString m_nomId;
};

} // namespace seats_members
