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

void PrintChoice::addRows(std::initializer_list<Row> rows, int boxWidth)
{
    int top = 26;
    for (const Row &row : rows) {
        auto *l = new forms::Label(Frame1, QStringLiteral("Label%1").arg(row.labelNo), row.caption);
        l->setKrutiFont(true);
        l->setGeometry(20, top + 2, 160, 30);
        *row.label = l;
        auto *box = new forms::ComboBox(Frame1, QStringLiteral("Combo%1").arg(row.boxNo));
        box->setKrutiFont(true);
        box->setGeometry(190, top, boxWidth, 32);
        *row.box = box;
        top += 46;
    }
}

void PrintChoice::fillKinds(forms::ComboBox *box)
{
    box->clear();
    for (const rural_roll::RevisionKind &k : rural_roll::revisionKinds())
        box->addItem(k.name);
}

void PrintChoice::fillYears(forms::ComboBox *box, int first, int last)
{
    box->clear();
    for (int year = first; year <= last; ++year)
        box->addItem(QString::number(year));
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
