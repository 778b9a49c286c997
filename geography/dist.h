// The urban geography window: adds a district (mode "D"), an urban tahsil of a district ("T") or
// an urban body of an urban tahsil ("N"), refusing names already used anywhere; in mode "N" it
// lists the district's urban bodies (view Mast_view1). The mode is fixed when the window loads.
#pragma once

#include "platform/forms/forms.h"
#include "shell/workform.h"

#include <optional>

namespace geography {

class dist : public shell::WorkForm
{
    Q_OBJECT
public:
    dist();

    void Form_Load() override;

    Q_INVOKABLE void Combo1_LostFocus();
    Q_INVOKABLE void Combo2_GotFocus();
    Q_INVOKABLE void Text2_LostFocus();
    Q_INVOKABLE void Text3_LostFocus();
    Q_INVOKABLE void Command1_Click();
    Q_INVOKABLE void Command5_Click() { closeToBackdrop(); }
    void clear1();

    QString loadedMode() const { return m_mode; }

    // Values kept beside the controls for the whole run.
    struct State
    {
        std::optional<int> dist_code; // district of the last look-up of Combo1
        std::optional<int> tah_code;  // new tahsil's number ("T") or chosen tahsil's code ("N")
        int nagar_no = 0;             // number of the new urban body ("N")
    };
    static State &st() { return forms::state<State>(); }

    forms::Frame *fmMain;
    forms::Frame *Frame1;
    forms::Label *Label1;
    forms::TextBox *Text1;
    forms::ComboBox *Combo1;
    forms::Label *Label2;
    forms::TextBox *Text2;
    forms::ComboBox *Combo2;
    forms::Label *Label3;
    forms::TextBox *Text3;
    forms::CommandButton *Command1;
    forms::CommandButton *Command5;
    forms::ListView *ls1;

private:
    void save();
    QString m_mode; // the mode the window was loaded in
};

} // namespace geography
