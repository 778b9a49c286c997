// The voter search window: lists the voters of every rural polling place whose serial number or
// name begins with the typed text, each with its place. Opened from the menu and from the search
// buttons of the polling-place and roll entry windows.
#pragma once

#include "platform/forms/forms.h"

namespace rural_roll {

class search1 : public forms::Form
{
    Q_OBJECT
public:
    search1();

    void Form_Activate() override;
    void Form_Unload(int &Cancel) override;

    Q_INVOKABLE void Combo1_Click();
    Q_INVOKABLE void Text1_LostFocus();

    // The column the typed text is matched against ("b.sno" or "b.nm"); kept for the whole
    // run, also when the window is closed and opened again.
    struct State
    {
        QString key;
    };
    static State &st() { return forms::state<State>(); }

    static const QString kSerialItem; // "vuqØekad"
    static const QString kNameItem;   // "ernkrk dk uke"

    forms::Frame *Frame1;
    forms::Label *Label1;
    forms::ComboBox *Combo1;
    forms::Label *Label2;
    forms::TextBox *Text1;
    forms::ListView *ls1;
};

} // namespace rural_roll
