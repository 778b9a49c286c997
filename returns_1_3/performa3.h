// The returns 3(1) to 3(3) window: the polling-day figures of the three-tier panchayat polls,
// one row of Performa3 (body kind 'N') per year, district, block (and gram panchayat, in 3(1))
// and group of posts. The return (pcode "31", "32", "33") and the mode ("ad" entry, "up"
// update) are those of the window's load; the return decides which boxes show and are stored.
#pragma once

#include "return3rules.h"
#include "returnform.h"

#include <optional>

namespace returns_1_3 {

class Performa3 : public ReturnForm
{
    Q_OBJECT
public:
    Performa3();

    void Form_Load() override;
    void Command6_Click();   // save
    void Combo1_GotFocus();  // update mode: the districts that hold rural return 3 rows
    void Combo2_GotFocus();  // the blocks of the district
    void Combo6_GotFocus();  // the gram panchayats of the block
    void Combo2_LostFocus(); // update mode, 3(2) and 3(3): loads the stored row
    void Combo6_LostFocus(); // update mode, 3(1): loads the stored row
    void Text7_Change();     // valid votes and turnout, member side
    void Text8_Change();     // valid votes and turnout, head side

    // Does the load's pcode and mode name one of the window's returns? Only then is a layout
    // applied and does a save write.
    bool servesReturn() const;
    // The key of the row last loaded in update mode; none before a load and after a save.
    const std::optional<Return3Key> &loadedKey() const { return m_oldKey; }

    forms::Frame *Frame1, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8, *Frame9;
    forms::ComboBox *Combo4; // year
    forms::ComboBox *Combo3; // group of posts
    forms::ComboBox *Combo1; // district
    forms::ComboBox *Combo2; // block
    forms::ComboBox *Combo6; // gram panchayat (3(1))
    forms::Label *Label1, *Label2, *Label14, *Label16, *Label17;
    forms::Label *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label15, *Label18, *Label19, *Label20, *Label21;
    forms::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10,
        *Text11, *Text12, *Text13, *Text14;

private:
    void applyLayout();
    void loadRow(const Return3Key &key);
    std::array<forms::TextBox *, kReturn3Figures> figureBoxes() const;
    Return3Key currentKey() const;

    std::optional<Return3Key> m_oldKey;
};

} // namespace returns_1_3
