// The choice window of returns 7, 1(1), 9(1), 9(2) and 10: year, district and, for 7 and 1(1),
// block, each list built from the return's own table; the report button prints the return that
// `pcode` named when the window was shown.
#pragma once

#include "returns_print/choiceform.h"

namespace returns_print {

// A return the window prints: its code, table, whether it is printed by block, command and
// report.
struct YearDistrictReturn
{
    const char *code;
    const char *table;
    bool byBlock;
    const char *command;
    const char *report;
};
// The return of that code ("7", "11", "91", "92", "10"), or nullptr.
const YearDistrictReturn *yearDistrictReturn(const QString &code);

class Per7_rep : public ChoiceForm
{
    Q_OBJECT
public:
    Per7_rep();

    Q_INVOKABLE void Combo2_GotFocus();
    Q_INVOKABLE void Combo3_GotFocus();
    void Command1_Click() override;

    forms::ComboBox *Combo1; // year
    forms::ComboBox *Combo2; // district
    forms::ComboBox *Combo3; // block (7 and 1(1) only)
    forms::Label *Label3;

protected:
    void load() override;
};

} // namespace returns_print
