// The backdrop window `first`: a picture that fills the main window with two Hindi titles over
// it, shown whenever no work window is in front. Data windows call first_show() from their close
// button and their Form_Unload; menu items hide it when they show a window.
#pragma once

#include "platform/forms/forms.h"

namespace shell {

class first : public forms::Form
{
    Q_OBJECT
public:
    first();
    void Form_Load() override;

    // The two titles, in the glyph encoding (heading, then the system's title).
    static const QString kHeading;
    static const QString kTitle;

    forms::Label *Label1; // heading
    forms::Label *Label2; // title

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

void first_show(); // first.Visible = True (loads it if needed) and brings it to the front
void first_hide(); // first.Visible = False
bool first_visible();

} // namespace shell
