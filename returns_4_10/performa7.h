// The return 7 window: nomination papers sold and deposited and the security money deposited,
// forfeited and to be returned, one row per year, district, block and post. Unlike the other
// returns its lists are filled at load by mode, the row loads when the post list is left, a
// save leaves the screen as it is, and the report button closes the window.
#pragma once

#include "returns_4_10/returnentryform.h"

#include <array>

namespace returns_4_10 {

// The table and its key (year, district, block, post).
returns_1_3::ReturnTable performa7Table();

class Performa7 : public ReturnEntryForm
{
    Q_OBJECT
public:
    Performa7();

    void Combo2_GotFocus() override;    // update mode: the districts stored for the year
    Q_INVOKABLE void Combo4_GotFocus(); // blocks of the district (and, in update mode, stored ones)
    Q_INVOKABLE void Combo3_GotFocus(); // update mode: the posts stored for year, district, block
    Q_INVOKABLE void Combo3_LostFocus(); // update mode: the stored row into the eight boxes
    void Command2_Click() override;      // closes the window, then the print choice window

    forms::ComboBox *Combo4; // block
    forms::ComboBox *Combo3; // post
    forms::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8;

protected:
    void resetBoxes() override;
    QVariantList keyValues() const override;
    QVariantList rowValues() const override;
    // The choices and figures stay on the screen after a save.
    void afterSave() override {}
    // The window keeps its screen: the next return starts at the post.
    QWidget *nextReturnBox() const override { return Combo3; }
    void showStoredRow(const QVariantList &row) override;
    QWidget *figureBox() const override { return Text1; }

private:
    std::array<forms::TextBox *, 8> figureBoxes() const;
};

} // namespace returns_4_10
