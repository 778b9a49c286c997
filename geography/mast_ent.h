// The geography master window: adds development blocks, gram panchayats and urban bodies of a
// rural block under an existing district, and lists the district's gram panchayats or urban
// bodies (view Mast_view).
#pragma once

#include "platform/forms/forms.h"
#include "shell/workform.h"

#include <optional>

namespace geography {

class Mast_Ent : public shell::WorkForm
{
    Q_OBJECT
public:
    Mast_Ent();

    void Form_Load() override;
    void Form_Activate() override;

    Q_INVOKABLE void Option1_Click();
    Q_INVOKABLE void Option2_Click();
    Q_INVOKABLE void Option3_Click();
    Q_INVOKABLE void Option4_Click();
    Q_INVOKABLE void Combo1_GotFocus();
    Q_INVOKABLE void Combo1_Click();
    Q_INVOKABLE void Combo2_LostFocus();
    Q_INVOKABLE void Text1_LostFocus();
    Q_INVOKABLE void Text2_LostFocus();
    Q_INVOKABLE void Text3_LostFocus();
    Q_INVOKABLE void Command1_Click();
    Q_INVOKABLE void Command2_Click() { closeToBackdrop(); }
    void clear1();

    // Values kept beside the controls for the whole run.
    struct State
    {
        std::optional<int> dist_code; // district of the last pick in Combo1 (block list only)
    };
    static State &st() { return forms::state<State>(); }

    forms::Frame *fmMain;
    forms::Frame *Frame1;
    forms::OptionButton *Option1;
    forms::OptionButton *Option2;
    forms::OptionButton *Option3;
    forms::OptionButton *Option4;
    forms::Frame *Frame2;
    forms::Label *Label1;
    forms::TextBox *Text1;
    forms::ComboBox *Combo1;
    forms::Label *Label2;
    forms::TextBox *Text2;
    forms::ComboBox *Combo2;
    forms::Label *Label3;
    forms::TextBox *Text3;
    forms::CommandButton *Command1;
    forms::CommandButton *Command2;
    forms::ListView *ls1;

private:
    void showRows(bool combo1, bool text1, bool combo2, bool text2, bool row3);
    bool save(); // false when refused: the boxes keep their text
};

} // namespace geography
