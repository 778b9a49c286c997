#include "rural_roll/poll_rep.h"

#include "platform/report/report.h"
#include "rural_roll/rollprint.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/reportviewers.h"

namespace rural_roll {

poll_rep::poll_rep() : Form(QStringLiteral("poll_rep"))
{
    setWindowTitle(QStringLiteral("Polling Place Wise "));

    Frame1 = new forms::Frame(this, QStringLiteral("Frame1"));
    Frame1->setKrutiFont(true);
    Frame1->setGeometry(10, 8, 720, 180);
    Label1 = new forms::Label(Frame1, QStringLiteral("Label1"), QStringLiteral("ftyk"));
    Label1->setKrutiFont(true);
    Label1->setGeometry(20, 28, 160, 30);
    Label2 = new forms::Label(Frame1, QStringLiteral("Label2"), QStringLiteral("fodkl[k.M+"));
    Label2->setKrutiFont(true);
    Label2->setGeometry(20, 74, 160, 30);
    Label3 =
        new forms::Label(Frame1, QStringLiteral("Label3"), QStringLiteral("ernku LFky dk uke"));
    Label3->setKrutiFont(true);
    Label3->setGeometry(20, 120, 160, 30);
    // Created in the focus order: Combo3, Combo2, Combo1, Command1, Command2.
    Combo3 = new forms::ComboBox(Frame1, QStringLiteral("Combo3"));
    Combo3->setKrutiFont(true);
    Combo3->setGeometry(190, 26, 510, 32);
    Combo2 = new forms::ComboBox(Frame1, QStringLiteral("Combo2"));
    Combo2->setKrutiFont(true);
    Combo2->setGeometry(190, 72, 510, 32);
    Combo1 = new forms::ComboBox(Frame1, QStringLiteral("Combo1"));
    Combo1->setKrutiFont(true);
    Combo1->setGeometry(190, 118, 510, 32);
    Command1 =
        new forms::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("fjiksVZ"));
    Command1->setKrutiFont(true);
    Command1->setGeometry(240, 200, 120, 36);
    Command2 = new forms::CommandButton(this, QStringLiteral("Command2"), QStringLiteral("Dykst"));
    Command2->setKrutiFont(true);
    Command2->setGeometry(380, 200, 120, 36);
    resize(740, 250);

    on(Combo2, &forms::ComboBox::GotFocus, &poll_rep::Combo2_GotFocus);
    on(Combo1, &forms::ComboBox::GotFocus, &poll_rep::Combo1_GotFocus);
    on(Command1, &forms::CommandButton::Click, &poll_rep::Command1_Click);
    on(Command2, &forms::CommandButton::Click, &poll_rep::Command2_Click);
}

void poll_rep::Form_Load()
{
    shell::connect();
    forms::fillCombo(Combo3, placeDistricts());
}

// Closing without a print (Close or the title bar) brings the backdrop back.
void poll_rep::Form_Unload(int &)
{
    if (!m_printed)
        shell::first_show();
}

void poll_rep::Combo2_GotFocus()
{
    Combo2->clear(); // a fill that fails leaves the list empty
    forms::fillCombo(Combo2, placeBlocks(Combo3->text()));
}

void poll_rep::Combo1_GotFocus()
{
    Combo1->clear();
    forms::fillCombo(Combo1, placeStations(Combo3->text(), Combo2->text()));
}

void poll_rep::Command1_Click()
{
    // A view that could not be re-created would still hold the last station's voters: the
    // error stops the print here (the message says why) and the window stays for another try.
    createOriginalRollView(Combo3->text(), Combo2->text(), Combo1->text());
    shell::showReport<shell::polling>(report::newReport(QStringLiteral("com_poll1")));
    m_printed = true;
    unload();
}

void poll_rep::Command2_Click()
{
    unload();
}

} // namespace rural_roll
