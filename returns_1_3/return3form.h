// The window of the returns 3 table shared by the rural returns 3(1) to 3(3) and the urban
// return 3: the choice boxes of year, group of posts, district, block and gram panchayat or
// urban body, the figure frames with the member or head side on the left and the other side
// on the right, the computed valid votes and turnout, the copy of a stored row into the boxes
// and the save of the boxes as a row. The women's boxes are in the rural window only.
#pragma once

#include "returns_1_3/figuresread.h"
#include "returns_1_3/return3rules.h"
#include "returns_1_3/returnform.h"

namespace returns_1_3 {

class Return3Form : public ReturnForm
{
    Q_OBJECT
public:
    // returns: the pcodes the window serves.
    Return3Form(const QString &name, bool women, const QStringList &returns);

    // Do the load's pcode and mode name one of the window's returns, by an entry ("ad") or an
    // update ("up") item? Only then is a layout applied and does a save write.
    bool servesReturn() const;

    Q_INVOKABLE void Text7_Change(); // valid votes and turnout, left side
    Q_INVOKABLE void Text8_Change(); // valid votes and turnout, right side

    forms::Frame *Frame1, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8, *Frame9;
    forms::ComboBox *Combo4; // year
    forms::ComboBox *Combo3; // group of posts
    forms::ComboBox *Combo1; // district
    forms::ComboBox *Combo2; // block
    forms::ComboBox *Combo6; // gram panchayat or urban body
    forms::Label *Label1, *Label2, *Label14, *Label16, *Label17;
    forms::Label *Label3, *Label5, *Label6, *Label11, *Label12, *Label13, *Label15, *Label18,
        *Label19, *Label20, *Label21;
    forms::TextBox *Text1, *Text3, *Text5, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
        *Text13, *Text14;
    // The women's boxes and the total and women labels of the votes cast (rural window only).
    forms::Label *Label4 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr,
                 *Label10 = nullptr;
    forms::TextBox *Text2 = nullptr, *Text4 = nullptr, *Text6 = nullptr;

protected:
    // The boxes of the figure columns tot_vot to per_vot_pra (nullptr where there is none).
    std::array<forms::TextBox *, kReturn3Figures> figureBoxes() const;
    Return3Key currentKey() const;
    // The choice as a saved row stores it: by default as the boxes show it.
    virtual Return3Key storedKey() const { return currentKey(); }
    void clearFigures();
    // The row's stored figures that the return has, in column order, into their boxes.
    void showStoredRow(const QVariantList &row);
    // Saves the boxes as a row of the return: a replace deletes the rows of keyValues first.
    // check: an update's, of the rows as read (storeReturn); a save refused because they changed
    // since goes to `changed`.
    bool saveRow(const QVariantList &keyValues, bool replace, UpdateCheck *check = nullptr,
                 const std::function<void(const db::ChangedSinceRead &)> &changed = {});
    // The entry-mode list of gram panchayats ("N") or urban bodies ("Y") of the chosen block.
    void fillBodies(const QString &city);
    // The left (member or head) and right captions of the figure rows.
    void setSideCaptions(const QString &left, const QString &right);
    // Puts the left side's votes cast in the place of the other frames' left boxes.
    void alignVotesCast();

    FiguresRead m_read; // update mode: the choice the figures were read for

private:
    QStringList m_returns;
};

} // namespace returns_1_3
