// The result window of a seat within a block (gram panchayat pradhan, ward member, kshetra
// panchayat member): year, post, district, block and gram panchayat lists, the winner's name,
// reserved category, symbol and votes, and the first runner-up's name, symbol and votes. Each
// save numbers the result within its district and block and adds one row to its table.
#pragma once

#include "results/resultform.h"
#include "results/resultrules.h"

namespace results {

class BlockResultForm : public ResultForm
{
    Q_OBJECT
public:
    BlockResultForm(const QString &name, const QString &frameCaption);

    Q_INVOKABLE void Combo6_GotFocus(); // block look-up
    Q_INVOKABLE void Combo2_GotFocus(); // gram panchayat look-up
    Q_INVOKABLE void Command6_Click();  // save

    forms::Label *Label16, *Label10, *Label5, *Label6, *Label7, *Label8, *Label9;
    forms::ComboBox *Combo6; // block
    forms::ComboBox *Combo2; // gram panchayat
    forms::TextBox *Text2;   // winner's symbol
    forms::TextBox *Text3;   // winner's votes
    forms::TextBox *Text4;   // runner-up's name
    forms::TextBox *Text5;   // runner-up's symbol
    forms::TextBox *Text6;   // runner-up's votes

protected:
    // Lays the fields out with the variant's own after the block: year, post, district, block,
    // the variant's, winner's name, reservation, symbol and votes, runner-up's name, symbol and
    // votes.
    void layOutWith(const QList<Field> &variantFields);
    // The table the save writes, and the variant's own boxes in the entry.
    virtual ResultKind kind() const = 0;
    virtual void fillEntry(ResultEntry &entry) const { Q_UNUSED(entry) }
    QList<forms::TextBox *> textBoxes() const override;
};

} // namespace results
