// The base of the work windows: the content frame fmMain fitted to the window when it is resized,
// and the backdrop shown when the window closes (by its close button or otherwise).
#pragma once

#include "platform/forms/forms.h"

namespace shell {

class WorkForm : public forms::Form
{
    Q_OBJECT
public:
    using Form::Form;

    void Form_Resize() override;            // fitform
    void Form_Unload(int &Cancel) override; // the backdrop comes to the front
    // The close button: unloads the window and shows the backdrop.
    void closeToBackdrop();

protected:
    // The save "lso", report "fjiksVZ" and close "Dykst" buttons of an entry window, in the
    // "Kruti Dev" font, made in that order.
    struct EntryButtons
    {
        forms::CommandButton *save;
        forms::CommandButton *report;
        forms::CommandButton *close;
    };
    static EntryButtons entryButtons(QWidget *parent);
};

} // namespace shell
