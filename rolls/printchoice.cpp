#include "rolls/printchoice.h"

#include "shell/backdrop.h"

namespace rolls {

PrintChoice::PrintChoice(const QString &name) : Form(name) {}

void PrintChoice::addFrame(int width, int height)
{
    Frame1 = new forms::Frame(this, QStringLiteral("Frame1"));
    Frame1->setKrutiFont(true);
    Frame1->setGeometry(10, 8, width, height);
}

void PrintChoice::addButtons(QWidget *parent, int left, int top)
{
    Command1 =
        new forms::CommandButton(parent, QStringLiteral("Command1"), QStringLiteral("fjiksVZ"));
    Command1->setKrutiFont(true);
    Command1->setGeometry(left, top, 120, 36);
    Command2 =
        new forms::CommandButton(parent, QStringLiteral("Command2"), QStringLiteral("Dykst"));
    Command2->setKrutiFont(true);
    Command2->setGeometry(left + 140, top, 120, 36);
}

// Closing without a print (Close or the title bar) brings the backdrop back.
void PrintChoice::Form_Unload(int &)
{
    if (!m_printed)
        shell::first_show();
}

void PrintChoice::Command2_Click()
{
    unload();
}

void PrintChoice::closePrinted()
{
    m_printed = true;
    unload();
}

forms::Label *choiceLabel(QWidget *parent, const QString &name, const QString &caption, int top)
{
    auto *l = new forms::Label(parent, name, caption);
    l->setKrutiFont(true);
    l->setGeometry(20, top + 2, 160, 30);
    return l;
}

forms::ComboBox *choiceBox(QWidget *parent, const QString &name, int top, int width)
{
    auto *box = new forms::ComboBox(parent, name);
    box->setKrutiFont(true);
    box->setGeometry(190, top, width, 32);
    return box;
}

const rural_roll::RevisionKind *chosenKind(forms::ComboBox *kindBox)
{
    const rural_roll::RevisionKind *kind = rural_roll::kindOfWord(kindBox->text());
    if (!kind) {
        forms::MsgBox(QStringLiteral("Choose the kind of list"));
        kindBox->setFocus();
    }
    return kind;
}

bool yearChosen(forms::ComboBox *yearBox, bool valid)
{
    if (!valid) {
        forms::MsgBox(QStringLiteral("Choose the year"));
        yearBox->setFocus();
    }
    return valid;
}

} // namespace rolls
