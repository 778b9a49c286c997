// Start-up: the splash window frmSplash (gives way to the sign-in after 2000 ms, a key or a click
// on its frame) and the sign-in window frmLogin (one fixed user name and password; a correct
// pair opens the main window, Cancel or Esc ends the program).
#pragma once

#include "platform/forms/forms.h"

namespace shell {

class frmSplash : public forms::Form
{
    Q_OBJECT
public:
    frmSplash();
    void Form_KeyPress(int &KeyAscii) override;
    Q_INVOKABLE void Frame1_Click();
    void Timer1_Timer();

    forms::Frame *Frame1;
    forms::Image *imgLogo;
    forms::Image *Image2;
    forms::Label *lblTitle;
    forms::Label *lblCredit1;
    forms::Label *lblCredit2;
    forms::Label *lblCredit3; // outside the frame
    forms::Timer *Timer1;

private:
    void proceed();
    bool m_done = false;
};

class frmLogin : public forms::Form
{
    Q_OBJECT
public:
    static const QString kUserName;
    static const QString kPassword;

    frmLogin();
    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void cmdCancel_Click();

    forms::Label *lblLabels0; // "&User Name"
    forms::TextBox *txtUserName;
    forms::TextBox *txtPassword;
    forms::CommandButton *cmdOK;
    forms::CommandButton *cmdCancel;
    forms::Label *lblLabels1; // "&Password"
};

} // namespace shell
