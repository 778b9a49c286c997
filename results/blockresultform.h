// The result window of a seat within a block (gram panchayat pradhan, ward member, kshetra
// panchayat member): year, post, district, block and gram panchayat lists, the winner's name,
// reserved category, symbol and votes, and the first runner-up's name, symbol and votes. Each
// save numbers the result within its district and block and adds one row to its table.
#pragma once

#include "results/resultform.h"
#include "results/resultrules.h"

#include <optional>

namespace results {

// The codes of the last district and block look-ups of a window. They outlive the window's
// resets and its closing: a block list focused before a district is chosen again lists the
// blocks of the district looked up last.
struct LookupCodes
{
    std::optional<int> dcd; // none until the first district look-up
    int tcd = 0;
};

class BlockResultForm : public ResultForm
{
    Q_OBJECT
public:
    BlockResultForm(const QString &name, const QString &frameCaption);

    // The block and gram panchayat look-ups: the list is emptied and refilled with the blocks
    // of the district named in the district list, or the gram panchayats (and urban bodies) of
    // the block named in the block list within that district. A name found updates the window's
    // code; a name not found leaves the code of the last look-up. A failed read leaves the list
    // empty without a message (one would take the focus from the list).
    Q_INVOKABLE void Combo6_GotFocus();
    Q_INVOKABLE void Combo2_GotFocus();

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
    // The winner's and runner-up's boxes are saved in these tables' alike columns.
    void storeIn(const QStringList &tables);
    // The table the save writes, and the variant's own boxes in the entry.
    virtual ResultKind kind() const = 0;
    virtual void fillEntry(ResultEntry &entry) const { Q_UNUSED(entry) }
    QList<forms::TextBox *> textBoxes() const override;
    void store() override;
    // The window's own look-up codes.
    virtual LookupCodes &codes() = 0;
};

} // namespace results
