// The choice window of returns 8, 8(1) and 8(2) (candidates' particulars per post): a district
// of the geography and one of the fixed years; the report button prints the return that
// `pcode` named when the window was shown.
#pragma once

#include "returns_print/choiceform.h"

namespace returns_print {

// The return of that code ("8", "81", "82"), or nullptr.
const PrintedReturn *candidateReturn(const QString &code);

class can_frm : public ChoiceForm
{
    Q_OBJECT
public:
    can_frm();

    void Command1_Click() override; // Combo1 district, Combo2 year

protected:
    void load() override;
};

} // namespace returns_print
