// The choice window of returns 3 (urban bodies) and 3(1) to 3(3) (the panchayat tiers), which
// share the table Performa3 and tell their rows apart by the seat-group text (seatnm):
// district, block (3(1) only) and year. Every list and every print keeps to the seat group of
// the return the window loaded for.
#pragma once

#include "returns_print/choiceform.h"

namespace returns_print {

// A return the window prints, with the seat-group text its rows are told apart by.
struct SeatGroupReturn : PrintedReturn
{
    const char *seatGroup;
};
// The return of that code ("3", "31", "32", "33"), or nullptr.
const SeatGroupReturn *seatGroupReturn(const QString &code);

class Per3_rep : public ChoiceForm
{
    Q_OBJECT
public:
    Per3_rep();

    Q_INVOKABLE void Combo2_GotFocus();
    Q_INVOKABLE void Combo3_GotFocus();
    void Command1_Click() override;

    // Combo1 district, Combo2 block (return 3(1) only), Combo3 year.
    QString seat_text; // the seat group of the return the window loaded for

protected:
    void load() override;

private:
    bool byBlock() const; // return 3(1)
};

} // namespace returns_print
