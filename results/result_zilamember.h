// The zila panchayat member result window: one row of Result_Zilamember per save, numbered by
// the constituency number typed.
#pragma once

#include "results/resultform.h"

namespace results {

class Result_Zilamember : public ResultForm
{
    Q_OBJECT
public:
    Result_Zilamember();

    void Form_Load() override;
    Q_INVOKABLE void Command6_Click(); // save
    Q_INVOKABLE void Text1_LostFocus();
    Q_INVOKABLE void Text2_LostFocus();
    Q_INVOKABLE void Text3_LostFocus();

    forms::Label *Label17, *Label14, *Label3, *Label5, *Label6;
    forms::ComboBox *Combo4; // year
    forms::ComboBox *Combo1; // district
    forms::TextBox *Text1;   // winner's name
    forms::TextBox *Text2;   // territorial constituency number
    forms::TextBox *Text3;   // territorial constituency

protected:
    LookupCodes &codes() override;
};

} // namespace results
