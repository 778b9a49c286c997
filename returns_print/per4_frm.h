// The choice window of returns 4(1), 4(2), 5 and 6: district, body kind and year; the report
// button prints the chosen group of the return that `pcode` named when the window loaded.
#pragma once

#include "returns_print/choiceform.h"

namespace returns_print {

// The return of that code ("41", "42", "5", "6"), or nullptr.
const PrintedReturn *bodyKindReturn(const QString &code);

// The body-kind items, and the letter a body-kind text stands for: "Y" for exactly the urban
// item, "N" for anything else (the three-tier item, an empty or a typed text).
inline const char *const kThreeTierItem = "f«kLrjh; iapk;r";
inline const char *const kUrbanItem = "ukxj fudk;";
QString bodyKindLetter(const QString &bodyKindText);

class Per4_frm : public ChoiceForm
{
    Q_OBJECT
public:
    Per4_frm();

    Q_INVOKABLE void Combo3_GotFocus();
    Q_INVOKABLE void Combo4_GotFocus();
    void Command1_Click() override;

    // Combo1 district, Combo3 body kind, Combo4 year.
    QString city_flag; // the body-kind letter of the year list

protected:
    void load() override;
};

} // namespace returns_print
