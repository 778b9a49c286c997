/*
 * Builds the shared part of a print choice window and decides what its closing does. The row
 * methods only describe a caption and a box; layOut makes the controls and stores them in the
 * members, which are null until then. Both ways of closing here go through unload(), and m_printed
 * tells Form_Unload which of them it was.
 */
#include "rolls/printchoice.h"

#include "shell/backdrop.h"

namespace rolls {

PrintChoice::PrintChoice(const QString &name) : Form(name) {}

// A row carries the addresses of the members, not the controls, because the controls do not exist
// before layOut makes them.
PrintChoice::Row PrintChoice::districtRow(forms::ComboBox **box, int boxNo)
{
    return {&Label1, 1, QStringLiteral("ftyk"), box, boxNo};
}

PrintChoice::Row PrintChoice::blockRow(const QString &caption)
{
    return {&Label2, 2, caption, &Combo2, 2};
}

PrintChoice::Row PrintChoice::stationRow()
{
    return {&Label3, 3, QStringLiteral("ernku LFky dk uke"), &Combo1, 1};
}

void PrintChoice::layOut(std::initializer_list<Row> rows, int frameWidth, int boxWidth,
                         bool buttonsInFrame)
{
    constexpr int kRowHeight = 46, kButtonsWidth = 260;
    // With three rows the tops are 26, 72 and 118 and rowsEnd is 164. The frame is then 236 high
    // with the buttons inside it, or 180 without them.
    const int rowsEnd = 26 + kRowHeight * int(rows.size());
    const int frameHeight = rowsEnd + 16 + (buttonsInFrame ? 56 : 0);
    Frame1 = new forms::Frame(this, QStringLiteral("Frame1"));
    Frame1->setKrutiFont(true);
    Frame1->setGeometry(10, 8, frameWidth, frameHeight);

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
        top += kRowHeight;
    }

    // Report and Close, made last so that they come last in the focus order.
    QWidget *parent = buttonsInFrame ? static_cast<QWidget *>(Frame1) : this;
    // Positions count from the parent, and the window is 20 wider than the frame. For a frame 400
    // wide, left is 70 in the frame or 80 in the window: the same place on screen, as the frame
    // itself starts at 10.
    const int left = (buttonsInFrame ? frameWidth : frameWidth + 20) / 2 - kButtonsWidth / 2;
    const int buttonsTop = buttonsInFrame ? rowsEnd + 14 : 8 + frameHeight + 12;
    Command1 =
        new forms::CommandButton(parent, QStringLiteral("Command1"), QStringLiteral("fjiksVZ"));
    Command1->setKrutiFont(true);
    Command1->setGeometry(left, buttonsTop, 120, 36);
    Command2 =
        new forms::CommandButton(parent, QStringLiteral("Command2"), QStringLiteral("Dykst"));
    Command2->setKrutiFont(true);
    Command2->setGeometry(left + 140, buttonsTop, 120, 36);
    resize(frameWidth + 20, buttonsInFrame ? 8 + frameHeight + 10 : buttonsTop + 50);
}

void PrintChoice::fillKinds(forms::ComboBox *box)
{
    box->clear();
    for (const rolls::RevisionKind &k : rolls::revisionKinds())
        box->addItem(k.name);
}

void PrintChoice::fillYears(forms::ComboBox *box, int first, int last)
{
    box->clear();
    // Both ends are included; a first year after the last leaves the box empty.
    for (int year = first; year <= last; ++year)
        box->addItem(QString::number(year));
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
    // Must be set before unload(), or Form_Unload would bring the backdrop back over the viewer.
    m_printed = true;
    unload();
}

const rolls::RevisionKind *chosenKind(forms::ComboBox *kindBox)
{
    // The text must equal a kind's name exactly, so an empty box or a partly typed name is refused
    // here.
    const rolls::RevisionKind *kind = rolls::kindOfWord(kindBox->text());
    if (!kind) {
        forms::MsgBox(QStringLiteral("Choose the kind of list"));
        kindBox->setFocus();
    }
    return kind;
}

bool yearChosen(forms::ComboBox *yearBox, bool valid)
{
    // The caller judges the text; this only reports the refusal and passes the verdict on.
    if (!valid) {
        forms::MsgBox(QStringLiteral("Choose the year"));
        yearBox->setFocus();
    }
    return valid;
}

} // namespace rolls
