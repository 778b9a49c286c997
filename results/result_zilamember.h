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

    forms::Label *Label5, *Label6;
    forms::TextBox *Text2; // territorial constituency number
    forms::TextBox *Text3; // territorial constituency

protected:
    QList<forms::TextBox *> textBoxes() const override { return {Text1, Text2, Text3}; }
    void store() override;
};

} // namespace results
