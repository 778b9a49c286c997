// The choice window of the nomination returns 1, 1(2) to 1(6), 2(1) to 2(3) (table nom_paper,
// one purpose text per return) and 2(1)-A (table Performa21A): district, description and year.
// The description box holds the return's own purpose text; 2(1)-A has none and prints by year
// and district.
#pragma once

#include "returns_print/choiceform.h"

namespace returns_print {

// A return the window prints, with the purpose text of its nom_paper rows (empty for 2(1)-A).
struct NominationReturn : PrintedReturn
{
    const char *purpose;
};
// The return of that code ("1", "12" to "16", "21" to "23", "21a"), or nullptr.
const NominationReturn *nominationReturn(const QString &code);

class Per1_frm : public ChoiceForm
{
    Q_OBJECT
public:
    Per1_frm();

    Q_INVOKABLE void Combo3_GotFocus();
    Q_INVOKABLE void Combo4_GotFocus();
    void Command1_Click() override;

    // Combo1 district, Combo3 the return's description (purpose), Combo4 year.
    QString purpose_text; // the purpose of the return the window loaded for

protected:
    void load() override;

private:
    bool unopposedPlaces() const; // return 2(1)-A
};

} // namespace returns_print
