// The urban roll revision window: records the yearly additions, corrections and deletions of the
// urban roll (Voter_list_nigam1) one voter at a time, and marks the polling place in
// ele_loc_nigam1 as revised for that kind. The kind comes from the menu item that shows the
// window (rev_type): fixed when the window loads and shown in its caption and beside the year;
// an item of another kind opens the window afresh.
#pragma once

#include "platform/forms/forms.h"
#include "rolls/revision.h"

#include <optional>

namespace urban_roll {

class Voter_Entry_nigam_rev : public forms::Form
{
    Q_OBJECT
public:
    Voter_Entry_nigam_rev();

    void Form_Load() override;

    Q_INVOKABLE void Combo2_GotFocus();
    Q_INVOKABLE void Combo3_GotFocus();
    Q_INVOKABLE void Combo6_GotFocus();
    Q_INVOKABLE void Combo7_GotFocus();
    Q_INVOKABLE void Combo5_GotFocus();
    Q_INVOKABLE void Command6_Click();  // save
    Q_INVOKABLE void Command10_Click(); // new booth or ward
    Q_INVOKABLE void Command1_Click();  // print
    Q_INVOKABLE void Command9_Click();  // close

    // The kind the window files its entries under, fixed by its load; none when the window
    // was shown without a revision item.
    const std::optional<rolls::RevisionKind> &kind() const { return m_kind; }

    // The title, in the glyph encoding.
    static const QString kTitle;

    forms::Label *Label10; // the title's shadow
    forms::Label *Label8;  // the title
    forms::Frame *Frame2;
    forms::ComboBox *Combo1;   // district
    forms::ComboBox *Combo2;   // tahsil
    forms::ComboBox *Combo3;   // urban body
    forms::ComboBox *Combo6;   // part
    forms::ComboBox *Combo7;   // ward
    forms::ComboBox *Combo5;   // location code
    forms::TextBox *Text2;     // serial
    forms::TextBox *Text6;     // address / house number
    forms::TextBox *Text5;     // name
    forms::TextBox *Text1;     // mother's, father's or husband's name
    forms::ComboBox *Combo4;   // sex
    forms::TextBox *Text8;     // age
    forms::ComboBox *Combo8;   // year
    forms::Label *kindCaption; // "kind"
    forms::Label *kindName;    // the kind's name
    forms::Frame *Frame1;
    forms::CommandButton *Command6;
    forms::CommandButton *Command10;
    forms::CommandButton *Command1;
    forms::CommandButton *Command9;

private:
    void proposeSerial();
    void setLocationEnabled(bool on);

    std::optional<rolls::RevisionKind> m_kind;
};

} // namespace urban_roll
