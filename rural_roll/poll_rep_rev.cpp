#include "rural_roll/poll_rep_rev.h"

#include "platform/report/report.h"
#include "rural_roll/rollprint.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/reportviewers.h"

namespace rural_roll {

const QString poll_rep_rev::kFirstYear = QStringLiteral("2005");
const QString poll_rep_rev::kLastYear = QStringLiteral("2010");

namespace {

forms::ComboBox *choiceBox(QWidget *parent, const QString &name, int top)
{
    auto *box = new forms::ComboBox(parent, name);
    box->setKrutiFont(true);
    box->setGeometry(190, top, 510, 32);
    return box;
}

forms::Label *label(QWidget *parent, const QString &name, const QString &caption, int top)
{
    auto *l = new forms::Label(parent, name, caption);
    l->setKrutiFont(true);
    l->setGeometry(20, top + 2, 160, 30);
    return l;
}

} // namespace

poll_rep_rev::poll_rep_rev() : Form(QStringLiteral("poll_rep_rev"))
{
    setWindowTitle(QStringLiteral("Polling Place Wise (Revised)"));

    Frame1 = new forms::Frame(this, QStringLiteral("Frame1"));
    Frame1->setKrutiFont(true);
    Frame1->setGeometry(10, 8, 720, 272);
    Label5 = label(Frame1, QStringLiteral("Label5"), QStringLiteral("o\"kZ"), 26);
    Label1 = label(Frame1, QStringLiteral("Label1"), QStringLiteral("ftyk"), 72);
    Label2 = label(Frame1, QStringLiteral("Label2"), QStringLiteral("fodkl[k.M+"), 118);
    Label4 = label(Frame1, QStringLiteral("Label4"), QStringLiteral("iwjd lwph Ádkj"), 164);
    Label3 = label(Frame1, QStringLiteral("Label3"), QStringLiteral("ernku LFky dk uke"), 210);
    // Created in the focus order: year, district, block, kind, station, Report, Close.
    Combo5 = choiceBox(Frame1, QStringLiteral("Combo5"), 26);
    Combo4 = choiceBox(Frame1, QStringLiteral("Combo4"), 72);
    Combo2 = choiceBox(Frame1, QStringLiteral("Combo2"), 118);
    Combo3 = choiceBox(Frame1, QStringLiteral("Combo3"), 164);
    Combo1 = choiceBox(Frame1, QStringLiteral("Combo1"), 210);
    Command1 =
        new forms::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("fjiksVZ"));
    Command1->setKrutiFont(true);
    Command1->setGeometry(240, 292, 120, 36);
    Command2 = new forms::CommandButton(this, QStringLiteral("Command2"), QStringLiteral("Dykst"));
    Command2->setKrutiFont(true);
    Command2->setGeometry(380, 292, 120, 36);
    resize(740, 342);

    on(Combo2, &forms::ComboBox::GotFocus, &poll_rep_rev::Combo2_GotFocus);
    on(Combo1, &forms::ComboBox::GotFocus, &poll_rep_rev::Combo1_GotFocus);
    on(Command1, &forms::CommandButton::Click, &poll_rep_rev::Command1_Click);
    on(Command2, &forms::CommandButton::Click, &poll_rep_rev::Command2_Click);
}

void poll_rep_rev::Form_Load()
{
    shell::connect();
    forms::fillCombo(Combo4, revisedDistricts());
    Combo3->clear();
    for (const RevisionKind &k : revisionKinds())
        Combo3->addItem(k.name);
    Combo3->setText(kindOfLetter(QStringLiteral("P"))->name);
    Combo5->clear();
    for (int y = kFirstYear.toInt(); y <= kLastYear.toInt(); ++y)
        Combo5->addItem(QString::number(y));
    Combo5->setText(kFirstYear);
}

// Closing without a print (Close or the title bar) brings the backdrop back.
void poll_rep_rev::Form_Unload(int &)
{
    if (!m_printed)
        shell::first_show();
}

void poll_rep_rev::Combo2_GotFocus()
{
    Combo2->clear(); // a fill that fails leaves the list empty
    forms::fillCombo(Combo2, revisedBlocks(Combo4->text()));
}

// Stations of the block that have entries of the kind in the kind box; the kind is remembered
// as rev_type_list. A kind box that names no kind lists nothing.
void poll_rep_rev::Combo1_GotFocus()
{
    Combo1->clear();
    const RevisionKind *kind = kindOfWord(Combo3->text());
    if (!kind)
        return;
    shell::rev_type_list = kind->letter;
    forms::fillCombo(Combo1, revisedStations(Combo4->text(), Combo2->text(), *kind));
}

// Prints the kind that the kind box shows (and remembers it as rev_type_list), so that the list
// printed is always the one chosen on screen.
void poll_rep_rev::Command1_Click()
{
    const RevisionKind *kind = kindOfWord(Combo3->text());
    if (!kind) {
        forms::MsgBox(QStringLiteral("Choose the kind of list"));
        Combo3->setFocus();
        return;
    }
    bool yearOk = false;
    const int year = Combo5->text().trimmed().toInt(&yearOk);
    if (!yearOk) {
        forms::MsgBox(QStringLiteral("Choose the year"));
        Combo5->setFocus();
        return;
    }
    shell::rev_type_list = kind->letter;
    // A view that could not be re-created would still hold the last list: the error stops the
    // print here (the message says why) and the window stays for another try.
    createRevisedRollView(Combo4->text(), Combo2->text(), Combo1->text(), *kind, year);
    auto r = report::newReport(kind->definition);
    if (kind->letter == QLatin1String("A"))
        shell::showReport<shell::polling_apm>(r);
    else if (kind->letter == QLatin1String("P"))
        shell::showReport<shell::polling_par>(r);
    else
        shell::showReport<shell::polling_san>(r);
    m_printed = true;
    unload();
}

void poll_rep_rev::Command2_Click()
{
    unload();
}

} // namespace rural_roll
