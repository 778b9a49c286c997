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

    void Form_Load() override;
    Q_INVOKABLE void Combo6_GotFocus(); // block look-up
    Q_INVOKABLE void Combo2_GotFocus(); // gram panchayat look-up
    Q_INVOKABLE void Command6_Click();  // save

    forms::Label *Label17, *Label2, *Label14, *Label16, *Label10;
    forms::Label *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    forms::ComboBox *Combo4; // year
    forms::ComboBox *Combo3; // post (not stored)
    forms::ComboBox *Combo1; // district
    forms::ComboBox *Combo6; // block
    forms::ComboBox *Combo2; // gram panchayat
    forms::ComboBox *Combo5; // reservation
    forms::TextBox *Text1;   // winner's name
    forms::TextBox *Text2;   // winner's symbol
    forms::TextBox *Text3;   // winner's votes
    forms::TextBox *Text4;   // runner-up's name
    forms::TextBox *Text5;   // runner-up's symbol
    forms::TextBox *Text6;   // runner-up's votes

protected:
    // The variant's part of the load, before the lists are filled: its post item and layout.
    virtual void loadVariant() = 0;
    // The table the save writes, and the variant's own boxes in the entry.
    virtual ResultKind kind() const = 0;
    virtual void fillEntry(ResultEntry &entry) const { Q_UNUSED(entry) }
    // The text boxes the load empties.
    virtual QList<forms::TextBox *> textBoxes() const;
};

} // namespace results
