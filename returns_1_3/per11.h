// The return 1(1) window: the sale of nomination papers per development block, one row of PER11
// per district, block, post and year, with the counts of the nomination-paper returns. Its
// purpose box only shows the return's name; nothing of it is stored.
#pragma once

#include "returns_1_3/countreturnform.h"

namespace returns_1_3 {

// The purpose item offered for a pcode ("" for any but "11").
QString salePurpose(const QString &pcode);
// The table and its key (year, block, post, district).
ReturnTable per11Table();

class Per11 : public CountReturnForm
{
    Q_OBJECT
public:
    Per11();

    Q_INVOKABLE void Combo2_GotFocus(); // lists the blocks of the district chosen

    forms::Label *Label16; // block

protected:
    forms::ComboBox *thirdBox() const override { return Combo2; } // the block
    // The purpose shown is not stored: it names no row.
    QList<QWidget *> namingBoxes() const override { return {Combo4, Combo1, Combo2, Combo6}; }
};

} // namespace returns_1_3
