// The two location-wise count windows, one design: `search` counts the original roll,
// `search_rev` the revision entries of one kind and year. The user chooses a scope (whole roll,
// block, gram panchayat) and the district, block and gram panchayat; entering the total box
// counts all, male and female voters of the scope.
#pragma once

#include "platform/forms/forms.h"
#include "rural_roll/rollcounts.h"

#include <optional>

namespace rural_roll {

class LocationSummary : public forms::Form
{
    Q_OBJECT
public:
    void Form_Load() override;
    void Form_Unload(int &Cancel) override;

    Q_INVOKABLE void Option1_Click();
    Q_INVOKABLE void Option2_Click();
    Q_INVOKABLE void Option3_Click();
    Q_INVOKABLE void Combo2_GotFocus();
    Q_INVOKABLE void Combo3_GotFocus();
    Q_INVOKABLE void Text2_GotFocus();
    Q_INVOKABLE void Command1_Click();

    // The codes and prefix found by the last look-ups; kept while the program runs (one set per
    // window), also when the window is closed and opened again.
    struct State
    {
        std::optional<int> dcd;
        std::optional<int> tcd;
        QString prefix;
    };
    State &st() const;

    // The scope of the first option chosen; no value when none is.
    std::optional<CountScope> scope() const;

    forms::Frame *Frame2;
    forms::OptionButton *Option1;
    forms::OptionButton *Option2;
    forms::OptionButton *Option3;
    forms::Frame *Frame3 = nullptr; // revision kind and year: search_rev only
    forms::Label *Label2 = nullptr;
    forms::ComboBox *Combo4 = nullptr;
    forms::Label *Label5 = nullptr;
    forms::ComboBox *Combo5 = nullptr;
    forms::Frame *Frame1;
    forms::Label *Label1;
    forms::ComboBox *Combo1; // district
    forms::Label *Label4;
    forms::ComboBox *Combo2; // block
    forms::Label *Label3;
    forms::ComboBox *Combo3; // gram panchayat
    forms::Label *Label6;
    forms::TextBox *Text2; // all voters
    forms::Label *Label7;
    forms::TextBox *Text3; // male voters
    forms::Label *Label8;
    forms::TextBox *Text4; // female voters
    forms::CommandButton *Command1;

protected:
    LocationSummary(const QString &name, bool revised);

private:
    bool m_revised;
};

// Counts of the original roll (Voter_list).
class search : public LocationSummary
{
    Q_OBJECT
public:
    search();
};

// Counts of the revision entries (Voter_list1) of one kind and year.
class search_rev : public LocationSummary
{
    Q_OBJECT
public:
    search_rev();
    static const QStringList kYears; // "2004" to "2010"
};

} // namespace rural_roll
