#include "urban_roll/rep1.h"

#include "platform/forms/scaffold.h"
#include "platform/glyph/glyph.h"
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

rep1::rep1() : Form(QStringLiteral("rep1"))
{
    setWindowTitle(QStringLiteral("Form1"));

    Frame1 = new forms::Frame(this, QStringLiteral("Frame1"));
    Frame1->setKrutiFont(true);
    Frame1->setGeometry(10, 8, 520, 328);
    Label1 = label(Frame1, QStringLiteral("Label1"), QStringLiteral("ftyk"), 26);
    Label2 = label(Frame1, QStringLiteral("Label2"), QStringLiteral("rglhy"), 72);
    Label4 = label(Frame1, QStringLiteral("Label4"), QStringLiteral("iqujh{k.k izdkj"), 118);
    Label5 = label(Frame1, QStringLiteral("Label5"), QStringLiteral("o\"kZ"), 164);
    Label3 = label(Frame1, QStringLiteral("Label3"), QStringLiteral("ernku LFky dk uke"), 210);
    // Created in the focus order: district, tahsil, kind, year, station, Report, Close.
    Combo3 = choiceBox(Frame1, QStringLiteral("Combo3"), 26);
    Combo2 = choiceBox(Frame1, QStringLiteral("Combo2"), 72);
    Combo4 = choiceBox(Frame1, QStringLiteral("Combo4"), 118);
    Combo5 = choiceBox(Frame1, QStringLiteral("Combo5"), 164);
    Combo5->setKrutiFont(false); // years, in the size of the other boxes
    Combo5->setFont(glyph::hindiFont());
    Combo1 = choiceBox(Frame1, QStringLiteral("Combo1"), 210);
    Command1 = button(Frame1, QStringLiteral("Command1"), QStringLiteral("fjiksVZ"), 130, 270);
    Command2 = button(Frame1, QStringLiteral("Command2"), QStringLiteral("Dykst"), 270, 270);
    resize(540, 346);

    on(Combo2, &forms::ComboBox::GotFocus, &rep1::Combo2_GotFocus);
    on(Combo1, &forms::ComboBox::GotFocus, &rep1::Combo1_GotFocus);
    on(Command1, &forms::CommandButton::Click, &rep1::Command1_Click);
    on(Command2, &forms::CommandButton::Click, &rep1::Command2_Click);
}

void rep1::Form_Load()
{
    shell::connect();
    forms::fillCombo(Combo3, placeDistricts());
    Combo4->clear();
    for (const RevisionKind &k : rural_roll::revisionKinds())
        Combo4->addItem(k.name);
    Combo5->clear();
    for (int year = 2003; year <= 2012; ++year)
        Combo5->addItem(QString::number(year)); // nothing chosen
}

// Closing without a print (Close or the title bar) brings the backdrop back.
void rep1::Form_Unload(int &)
{
    if (!m_printed)
        shell::first_show();
}

void rep1::Combo2_GotFocus()
{
    Combo2->clear(); // a fill that fails leaves the list empty
    forms::fillCombo(Combo2, tahsils(Combo3->text()));
}

// Stations of the tahsil whose places have entries of the kind in the kind box. A kind box that
// names no kind leaves the list as it is.
void rep1::Combo1_GotFocus()
{
    const RevisionKind *kind = rural_roll::kindOfWord(Combo4->text());
    if (!kind)
        return;
    Combo1->clear();
    forms::fillCombo(Combo1, revisedStations(Combo3->text(), Combo2->text(), *kind));
}

// Prints the kind that the kind box shows, so that the list printed is always the one chosen on
// screen; a kind or a year that cannot print gets a message and the window stays.
void rep1::Command1_Click()
{
    const RevisionKind *kind = rural_roll::kindOfWord(Combo4->text());
    if (!kind) {
        forms::MsgBox(QStringLiteral("Choose the kind of list"));
        Combo4->setFocus();
        return;
    }
    const std::optional<int> year = rural_roll::yearNumber(Combo5->text());
    if (!year) {
        forms::MsgBox(QStringLiteral("Choose the year"));
        Combo5->setFocus();
        return;
    }
    // A view that could not be re-created would still hold the last list: the error stops the
    // print here (the message says why) and the window stays for another try.
    createRevisedRollView(Combo3->text(), Combo2->text(), Combo1->text(), *kind, *year);
    auto r = report::newReport(revisedRollReport(*kind));
    if (kind->letter == QLatin1String("A"))
        shell::showReport<shell::pollingnigam_apm>(r);
    else if (kind->letter == QLatin1String("P"))
        shell::showReport<shell::pollingnigam_par>(r);
    else
        shell::showReport<shell::pollingnigam_san>(r);
    m_printed = true;
    unload();
}

void rep1::Command2_Click()
{
    unload();
}

} // namespace urban_roll
