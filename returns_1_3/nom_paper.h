// The nomination-paper returns window: "Performa-1", 1(2) to 1(6) and 2(1) to 2(3), one row of
// nom_paper per return, district, post and year. The return is the pcode of the window's load;
// its purpose text is stored in every row and is how the printed returns find the rows.
#pragma once

#include "returns_1_3/countreturnform.h"

namespace returns_1_3 {

// The purpose text of a return by pcode ("" for a pcode that names none of them).
QString nominationPurpose(const QString &pcode);
// The table and its key (year, purpose, post, district).
ReturnTable nomPaperTable();

class NOM_PAPER : public CountReturnForm
{
    Q_OBJECT
public:
    NOM_PAPER();

protected:
    forms::ComboBox *thirdBox() const override { return Combo3; } // the purpose
    QList<QWidget *> namingBoxes() const override { return {Combo4, Combo3, Combo1, Combo6}; }
};

} // namespace returns_1_3
