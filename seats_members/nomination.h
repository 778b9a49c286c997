// Page 1 of the nomination declaration: where and for which body the candidate stands, who the
// candidate is, and the criminal cases (a conviction, an acquittal, a pending case). Next numbers
// the declaration, stores the page and turns to the assets page.
#pragma once

#include "platform/forms/forms.h"
#include "shell/workform.h"

namespace seats_members {

class Nomination : public shell::WorkForm
{
    Q_OBJECT
public:
    Nomination();

    void Form_Load() override;

    Q_INVOKABLE void Command6_Click(); // Next

    forms::Frame *fmMain;
    forms::Frame *Frame6; // constituency and house
    forms::Frame *Frame2; // the candidate
    forms::Frame *Frame3; // 1. conviction
    forms::Frame *Frame4; // 2. acquittal or discharge
    forms::Frame *Frame5; // 3. pending case
    // T1 to T21, in the order of the page (boxes().at(0) is T1).
    forms::TextBox *T1, *T2, *T3, *T4, *T5, *T6, *T7, *T8, *T9, *T10, *T11, *T12, *T13, *T14, *T15,
        *T16, *T17, *T18, *T19, *T20, *T21;
    forms::CommandButton *Command6;
    forms::Label *heading; // the declaration the page belongs to: a new one

    QList<forms::TextBox *> boxes() const;
};

} // namespace seats_members
