// The return 3(4) window: candidates who stood for more than one post or seat, one row of
// Performa34 per candidate, year, district and block, with the posts stood for, won and given
// up and their constituency numbers. Its report button opens the return's print window.
#pragma once

#include "returns_1_3/figuresread.h"
#include "returns_1_3/returnform.h"
#include "returns_1_3/returnrules.h"

namespace returns_1_3 {

// The table as a row is read and replaced: by year, district, block and candidate.
ReturnTable performa34Table();

class Performa34 : public ReturnForm
{
    Q_OBJECT
public:
    Performa34();

    void Form_Load() override;
    void Form_Activate() override;      // update mode: the year box takes the focus
    Q_INVOKABLE void Combo2_GotFocus(); // update mode: districts of the year
    Q_INVOKABLE void Combo3_GotFocus(); // blocks
    Q_INVOKABLE void Combo4_GotFocus(); // update mode: candidates of the place
    Q_INVOKABLE void Text2_GotFocus();  // update mode: loads the candidate's row
    Q_INVOKABLE void Text8_LostFocus(); // apostrophe filter of the remarks
    Q_INVOKABLE void Command6_Click();  // save
    Q_INVOKABLE void Command2_Click();  // the print window of the return

    // The sno of the row last loaded (0 until one is loaded).
    int loadedSno() const { return loaded_sno; }

    forms::Frame *Frame3;
    forms::Label *Label17; // year
    forms::ComboBox *Combo1;
    forms::Label *Label14; // district
    forms::ComboBox *Combo2;
    forms::Label *Label16; // block
    forms::ComboBox *Combo3;
    forms::Label *Label1;    // candidate
    forms::TextBox *Text1;   // entry mode
    forms::ComboBox *Combo4; // update mode
    forms::Frame *Frame4;    // posts stood for
    forms::Label *Label3, *Label4;
    forms::TextBox *Text2, *Text3;
    forms::Frame *Frame2; // post declared elected
    forms::Label *Label5, *Label2;
    forms::TextBox *Text4, *Text5;
    forms::Frame *Frame5; // post given up
    forms::Label *Label7, *Label6;
    forms::TextBox *Text6, *Text7;
    forms::Frame *Frame6; // remarks
    forms::TextBox *Text8;

private:
    QVariantList placeKey() const; // year, district, block, candidate of the boxes
    // A stored row into the boxes: its number, the candidate chosen and the posts.
    void showRow(const QVariantList &row);

    int loaded_sno = 0;
    FiguresRead m_read; // update mode: the candidate's rows shown (the first, loaded_sno)
};

} // namespace returns_1_3
