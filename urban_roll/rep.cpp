#include "urban_roll/rep.h"

#include "platform/forms/scaffold.h"
#include "platform/report/report.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/reportviewers.h"
#include "urban_roll/urbanplaces.h"
#include "urban_roll/urbanrollprint.h"

namespace urban_roll {

namespace {

forms::ComboBox *choiceBox(QWidget *parent, const QString &name, int top)
{
    auto *box = new forms::ComboBox(parent, name);
    box->setKrutiFont(true);
    box->setGeometry(190, top, 310, 32);
    return box;
}

forms::Label *label(QWidget *parent, const QString &name, const QString &caption, int top)
{
    auto *l = new forms::Label(parent, name, caption);
    l->setKrutiFont(true);
    l->setGeometry(20, top + 2, 160, 30);
    return l;
}

forms::CommandButton *button(QWidget *parent, const QString &name, const QString &caption, int left,
                             int top)
{
    auto *b = new forms::CommandButton(parent, name, caption);
    b->setKrutiFont(true);
    b->setGeometry(left, top, 120, 36);
    return b;
}

} // namespace

rep::rep() : Form(QStringLiteral("rep"))
{
    setWindowTitle(QStringLiteral("Form1"));

    Frame1 = new forms::Frame(this, QStringLiteral("Frame1"));
    Frame1->setKrutiFont(true);
    Frame1->setGeometry(10, 8, 520, 236);
    Label1 = label(Frame1, QStringLiteral("Label1"), QStringLiteral("ftyk"), 26);
    Label2 = label(Frame1, QStringLiteral("Label2"), QStringLiteral("rglhy"), 72);
    Label3 = label(Frame1, QStringLiteral("Label3"), QStringLiteral("ernku LFky dk uke"), 118);
    // Created in the focus order: district, tahsil, station, Report, Close.
    Combo3 = choiceBox(Frame1, QStringLiteral("Combo3"), 26);
    Combo2 = choiceBox(Frame1, QStringLiteral("Combo2"), 72);
    Combo1 = choiceBox(Frame1, QStringLiteral("Combo1"), 118);
    Command1 = button(Frame1, QStringLiteral("Command1"), QStringLiteral("fjiksVZ"), 130, 178);
    Command2 = button(Frame1, QStringLiteral("Command2"), QStringLiteral("Dykst"), 270, 178);
    resize(540, 254);

    on(Combo3, &forms::ComboBox::Click, &rep::Combo3_Click);
    on(Combo2, &forms::ComboBox::Click, &rep::Combo2_Click);
    on(Command1, &forms::CommandButton::Click, &rep::Command1_Click);
    on(Command2, &forms::CommandButton::Click, &rep::Command2_Click);
}

void rep::Form_Load()
{
    shell::connect();
    forms::fillCombo(Combo3, placeDistricts());
}

// Closing without a print (Close or the title bar) brings the backdrop back.
void rep::Form_Unload(int &)
{
    if (!m_printed)
        shell::first_show();
}

// A district picked refills the tahsils; the stations stay until a tahsil is picked.
void rep::Combo3_Click()
{
    Combo2->clear(); // a fill that fails leaves the list empty
    forms::fillCombo(Combo2, tahsils(Combo3->text()));
}

void rep::Combo2_Click()
{
    Combo1->clear();
    forms::fillCombo(Combo1, placeStations(Combo3->text(), Combo2->text()));
}

void rep::Command1_Click()
{
    // A view that could not be re-created would still hold the last station's voters: the
    // error stops the print here (the message says why) and the window stays for another try.
    createOriginalRollView(Combo3->text(), Combo2->text(), Combo1->text());
    shell::showReport<shell::pollingnigam>(report::newReport(kOriginalRollReport));
    m_printed = true;
    unload();
}

void rep::Command2_Click()
{
    unload();
}

} // namespace urban_roll
