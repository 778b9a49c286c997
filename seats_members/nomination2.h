// Page 3, the last of the nomination declaration: (A) loans and government dues, (B) tax dues
// and the educational qualification. Save stores the page (a later save replaces it); Close
// ends the declaration.
#pragma once

#include "platform/forms/forms.h"
#include "shell/workform.h"

namespace seats_members {

class Nomination2 : public shell::WorkForm
{
    Q_OBJECT
public:
    Nomination2();

    void Form_Load() override;

    Q_INVOKABLE void Command6_Click();                       // Save
    Q_INVOKABLE void Command1_Click() { closeToBackdrop(); } // Close

    forms::Frame *fmMain;
    forms::Frame *Frame2; // (A) loans and government dues
    forms::Frame *Frame1; // (B) tax dues
    forms::Frame *Frame3; // 6. educational qualification
    // Control arrays (objectName "T1(0)" ...): institution and amount per loan (index 0 to 2),
    // assessment and amount per tax (0 to 3), qualification, institution, year, course and
    // remarks per qualification (0 to 2).
    QList<forms::TextBox *> T1, T2;
    QList<forms::TextBox *> T11, T12;
    QList<forms::TextBox *> T21, T22, T23, T24, T25;
    forms::CommandButton *Command6;

    // The number of the declaration the page was opened for (nom_id at its load); its saves
    // store under it, whichever declaration page 1 has begun since.
    QString declaration() const { return m_nomId; }
    forms::CommandButton *Command1;
    forms::Label *heading; // the declaration the page belongs to

private:
    QString m_nomId;
};

} // namespace seats_members
