// The urban return 3 window: the polling-day figures of one urban body, one row of Performa3
// (body kind 'Y') per year, district, block and urban body, with the head of the body on the
// left and its councillors and members on the right. Entry ("ad") or update ("up") is the
// mode of the window's load. In update mode the lists offer what the urban rows hold, and
// the electors box shows the stored row of the chosen key each time it gets the focus.
#pragma once

#include "returns_1_3/return3form.h"

namespace returns_1_3 {

class Perform3 : public Return3Form
{
    Q_OBJECT
public:
    Perform3();

    void Form_Load() override;
    Q_INVOKABLE void Command6_Click();  // save
    Q_INVOKABLE void Combo1_GotFocus(); // update mode: the districts of the urban rows
    Q_INVOKABLE void Combo2_GotFocus(); // the blocks of the district (update: of its urban rows)
    Q_INVOKABLE void Combo6_GotFocus(); // the urban bodies of the block (update: of its urban rows)
    Q_INVOKABLE void Text1_GotFocus();  // update mode: shows the stored row of the key
};

} // namespace returns_1_3
