// The member particulars window: records a candidate's or member's seat, person and thirteen
// yes/no answers, one member_details row per save; Detail opens the members list.
#pragma once

#include "platform/forms/forms.h"
#include "seats_members/memberrules.h"
#include "shell/workform.h"

#include <array>
#include <optional>

namespace seats_members {

class Member : public shell::WorkForm
{
    Q_OBJECT
public:
    Member();

    void Form_Load() override;

    Q_INVOKABLE void Combo1_LostFocus(); // district chosen: its blocks
    Q_INVOKABLE void Combo2_LostFocus(); // block chosen: its panchayats
    Q_INVOKABLE void Combo5_GotFocus();  // categories listed afresh
    Q_INVOKABLE void Text1_LostFocus();
    Q_INVOKABLE void Text5_LostFocus();
    Q_INVOKABLE void Text6_LostFocus();
    Q_INVOKABLE void Command6_Click(); // Save
    Q_INVOKABLE void Command2_Click(); // Detail
    Q_INVOKABLE void Command1_Click(); // Close
    void RADIO();                      // the option pairs into the answers
    void clear();                      // empties the entry boxes after a save

    // The option pair of answer i (0 ... 12, stored order): O(2i+1), O(2i+2).
    forms::OptionButton *option(int answer, bool first) const
    {
        return m_options.at(2 * answer + (first ? 0 : 1));
    }
    const MemberAnswers &answers() const { return m_answers; }
    std::optional<int> districtCode() const { return m_dcd; }
    std::optional<int> blockCode() const { return m_tcd; }

    forms::Frame *fmMain;
    forms::Frame *Frame1;     // post and seat
    forms::Frame *Frame3;     // personal and family details
    forms::Frame *Frame4;     // details of criminal activities
    forms::Frame *Frame5;     // consequences of criminal activities
    forms::ComboBox *Combo6;  // post
    forms::ComboBox *Combo1;  // district
    forms::ComboBox *Combo2;  // block
    forms::ComboBox *Combo3;  // gram or kshetra panchayat
    forms::TextBox *Combo8;   // included villages
    forms::TextBox *Combo9;   // ward number
    forms::ComboBox *Combo11; // year
    forms::TextBox *Text5;    // name
    forms::TextBox *Text6;    // father's or husband's name
    forms::ComboBox *Combo4;  // sex
    forms::TextBox *Text8;    // age
    forms::ComboBox *Combo5;  // reserved category
    forms::ComboBox *Combo7;  // caste
    forms::ComboBox *Combo10; // education
    forms::TextBox *Text7;    // income
    forms::TextBox *Text1;    // source of income
    forms::CommandButton *Command6;
    forms::CommandButton *Command2;
    forms::CommandButton *Command1;

private:
    std::array<forms::OptionButton *, 2 * kAnswers> m_options{};
    // Codes found by the look-ups and the answers; a look-up that finds nothing keeps them.
    std::optional<int> m_dcd;
    std::optional<int> m_tcd;
    std::optional<int> m_casteCode;
    // A look-up that failed leaves the code of an earlier choice, which would put the member on
    // a seat of that choice: the save is refused until the box is read again.
    bool m_districtUnread = false;
    bool m_blockUnread = false;
    MemberAnswers m_answers = initialAnswers();
};

// The education items of the member window.
QStringList educationItems();

} // namespace seats_members
