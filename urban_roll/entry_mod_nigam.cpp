#include "urban_roll/entry_mod_nigam.h"

#include "geography/placeform.h"
#include "platform/db/dberror.h"
#include "platform/forms/storedcolumns.h"
#include "rolls/rollsteps.h"
#include "rolls/voterrules.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/helpers.h"
#include "urban_roll/urbanplaces.h"
#include "urban_roll/voter_entry_nigam.h"

#include <tuple>

namespace urban_roll {

namespace {

// Change or Delete after the pick prompt was cancelled.
const QString kNothingPicked = QStringLiteral("Pick the voter from the list first");
// A typed code that names no urban polling place: its voter would be filed under no place.
const QString kNotAPlace = QStringLiteral("Code No is not an urban polling place");

} // namespace

Entry_Mod_nigam::Entry_Mod_nigam()
    : UrbanVoterForm(QStringLiteral("Entry_Mod_nigam"), 690, {10, 40, 980, 90},
                     {QStringLiteral("Label14"), QStringLiteral("Label16"),
                      QStringLiteral("Label3"), QStringLiteral("Label24"),
                      QStringLiteral("Label21"), QStringLiteral("Label2")})
{
    const auto label = [](QWidget *parent, const QString &name, const QString &caption, int x,
                          int y, int w) {
        forms::krutiLabel(parent, name, caption, {x, y + 2, w, 28});
    };

    // Created in the tab order: the place boxes, the buttons, the voter's boxes, the list.
    addButtons(134, {{&Command8, QStringLiteral("Command8"), QStringLiteral("eksMhQkbZ")},
                     {&Command2, QStringLiteral("Command2"), QStringLiteral("bUlVZ")},
                     {&Command1, QStringLiteral("Command1"), QStringLiteral("fMyhV")},
                     {&Command3, QStringLiteral("Command3"), QStringLiteral("fDy;j")},
                     {&Command9, QStringLiteral("Command9"), QStringLiteral("Dykst")}});

    Frame3 = new forms::Frame(fmMain, QStringLiteral("Frame3"));
    Frame3->setGeometry(10, 194, 980, 166);
    const auto box = [this](const QString &n, const QString &labelName, const QString &caption,
                            int x, int y, int labelWidth, int boxWidth, int maxLength) {
        return rolls::captionedBox(Frame3, labelName, caption, QStringLiteral("Text") + n, x, y,
                                   labelWidth, boxWidth, maxLength);
    };
    // Left column, then right column.
    Text3 = box(QStringLiteral("3"), QStringLiteral("Label5"), QStringLiteral("dksM la0"), 10, 10,
                150, 250, 0);
    Text2 = box(QStringLiteral("2"), QStringLiteral("Label23"), QStringLiteral("vuqØekad"), 10, 48,
                150, 120, 8);
    Text4 = box(QStringLiteral("4"), QStringLiteral("Label6"), QStringLiteral("okMZ dze la[;k"), 10,
                86, 150, 120, 10);
    Text6 = box(QStringLiteral("6"), QStringLiteral("Label4"), QStringLiteral("irk@edku u0"), 10,
                124, 150, 250, 15);
    Text5 = box(QStringLiteral("5"), QStringLiteral("Label20"), QStringLiteral("ernkrk dk uke"),
                460, 10, 190, 320, 30);
    Text1 = box(QStringLiteral("1"), QStringLiteral("Label1"),
                QStringLiteral("ekrk@firk@ifr dk uke"), 460, 48, 190, 320, 30);
    label(Frame3, QStringLiteral("Label18"), QStringLiteral("fyax¼L=h@iq#\"k½"), 460, 86, 190);
    Combo4 = new forms::ComboBox(Frame3, QStringLiteral("Combo4"), forms::ComboBox::DropdownList);
    Combo4->setKrutiFont(true);
    Combo4->setGeometry(650, 86, 120, 30);
    Text8 = box(QStringLiteral("8"), QStringLiteral("Label17"), QStringLiteral("vk;q"), 460, 124,
                190, 70, 3);
    forms::storedIn({{Text3, "Voter_list_nigam.cd"},
                     {Text2, "Voter_list_nigam.sno"},
                     {Text4, "Voter_list_nigam.vno"},
                     {Text6, "Voter_list_nigam.hno"},
                     {Text5, "Voter_list_nigam.nm"},
                     {Text1, "Voter_list_nigam.fhnm"},
                     {Text8, "Voter_list_nigam.age"}});

    ls1 = rolls::voterList(fmMain, {10, 366, 980, 316}, false,
                           {110, 70, 100, 170, 170, 170, 80, 90}, false);

    // Enter in the age box goes to the button of the mode: insert, or change.
    forms::enterChain({Combo1, Combo2, Combo3, Combo5, Text2, Text3, Text5, Combo4, Text8}, [this] {
        (Command2->isEnabled() ? Command2 : Command8)->setFocus(Qt::TabFocusReason);
    });
    wireBoxes({Text2, Text8}); // Text2_Change, Text8_Change
}

void Entry_Mod_nigam::Form_Load()
{
    UrbanVoterForm::Form_Load();
    enable_ta1();
}

// Choosing a code opens the voter's boxes and Insert again when its voters are read.
void Entry_Mod_nigam::Combo5_Click()
{
    st().cur_cd = Combo5->text();
    Frame3->setEnabled(true);
    enable_ta1();
    Text3->setText(st().cur_cd);
    clear12();
}

void Entry_Mod_nigam::clear12()
{
    // A place whose voters could not be read is shown as one not chosen.
    if (!rolls::fillVoterList(ls1, [] { return placeVoterRows(st().cur_cd); }))
        return closePlace();
    if (Text3->isEnabled())
        Text3->setFocus();
}

// Nothing of the place is shown: no code, the voter's boxes closed, insert mode with Insert
// closed (a voter typed at a serial would renumber voters the clerk never saw); the focus goes
// back to the code list, where choosing the code again reads it again.
void Entry_Mod_nigam::closePlace()
{
    st().cur_cd.clear();
    Text3->setText(QString());
    Frame3->setEnabled(false);
    enable_ta1();
    Combo5->setFocus();
}

void Entry_Mod_nigam::enable_ta1()
{
    Frame2->setEnabled(true);
    Command8->setEnabled(false);
    Command2->setEnabled(Frame3->isEnabled()); // closed while no place's voters are shown
    Command1->setEnabled(false);
    Command3->setEnabled(true);
    Text3->setEnabled(true);
    Text2->setEnabled(true);
}

void Entry_Mod_nigam::enable_ta()
{
    Frame2->setEnabled(false);
    Command8->setEnabled(true);
    Command2->setEnabled(false);
    Command1->setEnabled(true);
    Command3->setEnabled(true);
    Text3->setEnabled(false);
    Text2->setEnabled(false);
}

void Entry_Mod_nigam::ls1_DblClick()
{
    st().picked.reset();
    for (forms::TextBox *t : {Text1, Text3, Text4, Text6, Text5, Text8})
        t->setText(QString());
    const std::optional<QStringList> cells = rolls::confirmedRow(ls1);
    if (!cells)
        return;
    const std::optional<Voter> listed = rolls::listedVoter<Voter>(*cells, votersAt, particulars);
    if (!listed) {
        leavePicked();
        return;
    }
    showPicked(*listed);
}

void Entry_Mod_nigam::showPicked(const Voter &v)
{
    st().picked = v;
    enable_ta();
    Text3->setText(v.cd);
    Text2->setText(QString::number(v.sno));
    // A sex word not in the list leaves the sex box as it was.
    rolls::putValues({Text4, Text6, Text5, Text1, Combo4, Text8}, particulars(v));
}

bool Entry_Mod_nigam::particularsGiven()
{
    if (!geography::noneBlank({{Text4, QStringLiteral("Ward can't be blank")}}))
        return false;
    // The ward column holds whole numbers: any other ward is refused before anything is written.
    if (!rolls::numberGiven(Text4, [this] { storedWard(Text4->text()); }))
        return false;
    if (!geography::noneBlank({{Text6, QStringLiteral("Address Is can't be blank")},
                               {Text5, QStringLiteral("Voter Name Is can't be blank")},
                               {Text1, QStringLiteral("Mother/Father Name Is can't be blank")}}))
        return false;
    return rolls::checkAge(Text8, kAgeMessage);
}

void Entry_Mod_nigam::Command2_Click()
{
    if (!geography::noneBlank({{Text3, QStringLiteral("Code Is can't be blank")}}))
        return;
    if (!isUrbanPlace(Text3->text())) {
        forms::MsgBox(kNotAPlace);
        Text3->setFocus();
        return;
    }
    if (!geography::noneBlank({{Text2, QStringLiteral("No Is can't be blank")}}) ||
        !particularsGiven())
        return;
    rolls::closingQuotesIn({Text5, Text1});
    const Voter v{Text3->text(),  0,
                  Text4->text(),  Text6->text(),
                  Text5->text(),  Text1->text(),
                  Combo4->text(), *rolls::acceptedAge(Text8->text())};
    if (!rolls::insertedAtTypedSerial(v, Text2, insertVoterAt, nextSerial))
        return;
    forms::MsgBox(QStringLiteral("Record Save"));
    resetBoxes();
    const forms::AfterSave saved(rolls::kVoterSaved);
    clear12();
}

void Entry_Mod_nigam::Command8_Click()
{
    if (!st().picked) {
        forms::MsgBox(kNothingPicked);
        return;
    }
    rolls::closingQuotesIn({Text5, Text1});
    if (!particularsGiven())
        return;
    const Voter &picked = *st().picked;
    const Voter v{picked.cd,     picked.sno,    Text4->text(),  Text6->text(),
                  Text5->text(), Text1->text(), Combo4->text(), *rolls::acceptedAge(Text8->text())};
    int changed = 0;
    if (!rolls::voterChangeAsRead(
            [&] { changed = modifyVoter(picked, v); },
            [this](const QVariantList &row, int last) { voterNow(row, last); }))
        return;
    rolls::sayChanged(changed);
    leavePicked(changed ? rolls::kChangeSaved : QString());
}

void Entry_Mod_nigam::voterNow(const QVariantList &row, int lastNow)
{
    if (row.isEmpty())
        return leavePicked();
    Voter v = voterOf(row);
    v.lastAtRead = lastNow;
    showPicked(v);
}

void Entry_Mod_nigam::Command1_Click()
{
    if (!st().picked) {
        forms::MsgBox(kNothingPicked);
        return;
    }
    int deleted = 0;
    bool confirmed = false;
    if (!rolls::voterChangeAsRead(
            [&] {
                confirmed = rolls::deleteConfirmed(
                    [&deleted] { return deleted = deleteVoter(*st().picked); });
            },
            [this](const QVariantList &row, int last) { voterNow(row, last); }))
        return;
    if (confirmed)
        leavePicked(deleted ? rolls::kVoterDeleted : QString());
}

void Entry_Mod_nigam::resetBoxes()
{
    Text1->setText(QString());
    Text3->setText(Combo5->text());
    for (forms::TextBox *t : {Text4, Text6, Text5, Text8, Text2})
        t->setText(QString());
    Combo4->setText(rolls::kMale);
}

// Nothing picked any more: the boxes reset, the list refilled, insert mode.
void Entry_Mod_nigam::leavePicked(const QString &stored)
{
    st().picked.reset();
    resetBoxes();
    const forms::AfterSave saved(stored);
    enable_ta1(); // first: the refill puts the clerk in the code box, which this opens
    clear12();
}

void Entry_Mod_nigam::Command3_Click()
{
    st().picked.reset();
    for (forms::TextBox *t : {Text1, Text3, Text4, Text6, Text5, Text8})
        t->setText(QString());
    Combo4->setText(rolls::kMale);
    enable_ta1();
}

} // namespace urban_roll
