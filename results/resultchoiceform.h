// What the four result print windows share: the district list (every district), the block list
// (blocks with results in the district, for the gram and kshetra panchayat sheets) and the year
// list (years with results in the district and block), filled afresh whenever a list gets the
// focus; and the report button, which re-creates the sheet's view over the chosen rows, shows the
// sheet in its viewer window and closes the choice window. A view that cannot be re-created is
// reported and nothing is shown: the viewer would print the rows of the last print.
#pragma once

#include "platform/forms/forms.h"
#include "platform/report/report.h"
#include "results/resultprint.h"

#include <memory>

namespace results {

class ResultChoiceForm : public forms::Form
{
    Q_OBJECT
public:
    // withBlock: district, block (Combo2) and year (Combo3); else district and year (Combo2).
    ResultChoiceForm(const QString &name, const QString &caption, bool withBlock);

    void Form_Load() override;
    void Form_Unload(int &Cancel) override;

    Q_INVOKABLE void Combo2_GotFocus();
    Q_INVOKABLE void Command1_Click();

    forms::Frame *Frame1;
    forms::Label *Label14;
    forms::ComboBox *Combo1; // district
    forms::Label *Label3 = nullptr;
    forms::ComboBox *Combo2; // block, or year in the zila panchayat windows
    forms::Label *Label1;
    forms::ComboBox *Combo3 = nullptr; // year, with a block
    forms::CommandButton *Command1;

    // The sheet the report button prints.
    virtual ResultSheet sheet() const = 0;

protected:
    forms::ComboBox *yearBox() const { return Combo3 ? Combo3 : Combo2; }
    void fillYears(); // the years with results of the chosen district (and block)

private:
    bool m_printed = false; // closed by a print: the viewer keeps the backdrop hidden
};

// The print windows by district, block and year: the year list is Combo3.
class BlockResultChoiceForm : public ResultChoiceForm
{
    Q_OBJECT
public:
    BlockResultChoiceForm(const QString &name, const QString &caption)
        : ResultChoiceForm(name, caption, true)
    {
    }

    Q_INVOKABLE void Combo3_GotFocus();
};

// Shows a sheet's report in the sheet's viewer window.
void showSheet(ResultSheet sheet, std::shared_ptr<report::Report> report);

} // namespace results
