#include "urban_roll/entry_mod_nigam.h"

#include "geography/placeform.h"
#include "platform/db/dberror.h"
#include "rolls/rollsteps.h"
#include "rolls/voterrules.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/helpers.h"
#include "urban_roll/urbanplaces.h"
#include "urban_roll/voter_entry_nigam.h"

namespace urban_roll {

const QString Entry_Mod_nigam::kTitle = QStringLiteral("Entry Form");

namespace {

// Change or Delete after the pick prompt was cancelled.
const QString kNothingPicked = QStringLiteral("Pick the voter from the list first");
// A typed code that names no urban polling place: its voter would be filed under no place.
const QString kNotAPlace = QStringLiteral("Code No is not an urban polling place");

QString serialRange(const QString &cd)
{
    return rural_roll::serialRangeMessage(nextSerial(cd));
}

} // namespace

Entry_Mod_nigam::Entry_Mod_nigam() : WorkForm(QStringLiteral("Entry_Mod_nigam"))
{
    setWindowTitle(kTitle);
    setOpenMaximized(true);

    fmMain = new forms::Frame(this, QStringLiteral("fmMain"));
    fmMain->setGeometry(0, 0, 1000, 690);
    fmMain->setFlat(true);

    // The title twice, a little apart and in two colours, so that it looks shadowed.
    Label8 =
        rural_roll::rollTitle(fmMain, QStringLiteral("Label8"), Voter_Entry_nigam::kHeading, 22, 4);
    Label8->setStyleSheet(QStringLiteral("color: grey"));
    Label10 = rural_roll::rollTitle(fmMain, QStringLiteral("Label10"), Voter_Entry_nigam::kHeading,
                                    20, 2);
    Label10->setStyleSheet(QStringLiteral("color: darkblue"));

    const auto label = [](QWidget *parent, const QString &name, const QString &caption, int x,
                          int y, int w) {
        forms::krutiLabel(parent, name, caption, {x, y + 2, w, 28});
    };

    // Created in the tab order: the place boxes, the buttons, the voter's boxes, the list.
    Frame2 = new forms::Frame(fmMain, QStringLiteral("Frame2"));
    Frame2->setGeometry(10, 40, 980, 90);
    const auto place = [this](const QString &n, const QString &labelName, const QString &caption,
                              int x, int y, int labelWidth, int boxWidth) {
        return rural_roll::captionedList(Frame2, labelName, caption, QStringLiteral("Combo") + n, x,
                                         y, labelWidth, boxWidth);
    };
    Combo1 = place(QStringLiteral("1"), QStringLiteral("Label14"), QStringLiteral("ftyk"), 10, 10,
                   70, 220);
    Combo2 = place(QStringLiteral("2"), QStringLiteral("Label16"), QStringLiteral("rglhy"), 320, 10,
                   70, 220);
    Combo3 = place(QStringLiteral("3"), QStringLiteral("Label3"),
                   QStringLiteral("uxj fuxe@ fudk; dk uke"), 620, 10, 170, 180);
    Combo6 = place(QStringLiteral("6"), QStringLiteral("Label24"), QStringLiteral("Hkkx la0"), 10,
                   48, 70, 220);
    Combo7 = place(QStringLiteral("7"), QStringLiteral("Label21"), QStringLiteral("okMZ dze la[;k"),
                   320, 48, 120, 170);
    Combo5 = place(QStringLiteral("5"), QStringLiteral("Label2"), QStringLiteral("dksM la0"), 620,
                   48, 90, 260);

    Frame1 = new forms::Frame(fmMain, QStringLiteral("Frame1"));
    Frame1->setGeometry(10, 134, 980, 56);
    const auto button = [this](const QString &name, const QString &caption, int x) {
        return forms::krutiButton(Frame1, name, caption, {x, 10, 160, 36});
    };
    Command8 = button(QStringLiteral("Command8"), QStringLiteral("eksMhQkbZ"), 20);
    Command2 = button(QStringLiteral("Command2"), QStringLiteral("bUlVZ"), 210);
    Command1 = button(QStringLiteral("Command1"), QStringLiteral("fMyhV"), 400);
    Command3 = button(QStringLiteral("Command3"), QStringLiteral("fDy;j"), 590);
    Command9 = button(QStringLiteral("Command9"), QStringLiteral("Dykst"), 780);

    Frame3 = new forms::Frame(fmMain, QStringLiteral("Frame3"));
    Frame3->setGeometry(10, 194, 980, 166);
    const auto box = [this](const QString &n, const QString &labelName, const QString &caption,
                            int x, int y, int labelWidth, int boxWidth, int maxLength) {
        return rural_roll::captionedBox(Frame3, labelName, caption, QStringLiteral("Text") + n, x,
                                        y, labelWidth, boxWidth, maxLength);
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

    ls1 = new forms::ListView(fmMain, QStringLiteral("ls1"));
    ls1->setGeometry(10, 366, 980, 316);
    ls1->setColumns(rural_roll::voterListHeaders(false), {110, 70, 100, 170, 170, 170, 80, 90});
    for (int c = 0; c < 8; ++c)
        ls1->setColumnKruti(c, true);

    // Enter in the age box goes to the button of the mode: insert, or change.
    forms::enterChain({Combo1, Combo2, Combo3, Combo5, Text2, Text3, Text5, Combo4, Text8}, [this] {
        (Command2->isEnabled() ? Command2 : Command8)->setFocus(Qt::TabFocusReason);
    });
}

PlaceBoxes Entry_Mod_nigam::places() const
{
    return {Combo1, Combo2, Combo3, Combo6, Combo7, Combo5};
}

void Entry_Mod_nigam::Form_Load()
{
    shell::connect();
    places().fillDistricts();
    rural_roll::fillSexes(Combo4);
    Combo4->setText(rural_roll::kMale);
    enable_ta1();
}

void Entry_Mod_nigam::Combo1_Click()
{
    places().refillAfter(Combo1);
}

void Entry_Mod_nigam::Combo2_Click()
{
    places().refillAfter(Combo2);
}

void Entry_Mod_nigam::Combo3_Click()
{
    places().refillAfter(Combo3);
}

void Entry_Mod_nigam::Combo6_Click()
{
    places().refillAfter(Combo6);
}

void Entry_Mod_nigam::Combo7_Click()
{
    places().refillAfter(Combo7);
}

void Entry_Mod_nigam::Combo5_Click()
{
    st().cur_cd = Combo5->text();
    Text3->setText(st().cur_cd);
    clear12();
}

void Entry_Mod_nigam::clear12()
{
    ls1->clear();
    try {
        ls1->setRows(placeVoterRows(st().cur_cd));
    } catch (const db::Error &) {
        ls1->clear();
    }
    if (Text3->isEnabled())
        Text3->setFocus();
}

void Entry_Mod_nigam::enable_ta1()
{
    Frame2->setEnabled(true);
    Command8->setEnabled(false);
    Command2->setEnabled(true);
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
    const int row = ls1->selectedRow();
    if (row < 0)
        return;
    const QStringList cells = ls1->rowCells(row);
    if (forms::MsgBox(QStringLiteral("Do you want to modify the record of No.=") + cells.value(1),
                      forms::vbOKCancel) != forms::vbOK)
        return;
    // The row as the list shows it; where old data repeats the serial number, the one whose
    // particulars are those of the clicked row.
    QList<Voter> found;
    if (const std::optional<int> sno = rural_roll::typedSerial(cells.value(1)))
        found = votersAt(cells.value(0), *sno);
    for (const Voter &v : std::as_const(found)) {
        if (QStringList{v.vno, v.hno, v.nm, v.fhnm, v.sex, QString::number(v.age)} ==
            cells.mid(2, 6)) {
            st().picked = v;
            break;
        }
    }
    if (!st().picked && !found.isEmpty())
        st().picked = found.first();
    if (!st().picked) {
        forms::MsgBox(rural_roll::kNoLongerStored);
        leavePicked();
        return;
    }
    const Voter &v = *st().picked;
    enable_ta();
    Text3->setText(v.cd);
    Text2->setText(QString::number(v.sno));
    Text4->setText(v.vno);
    Text6->setText(v.hno);
    Text5->setText(v.nm);
    Text1->setText(v.fhnm);
    Combo4->setText(v.sex); // a word not in the list leaves the box as it was
    Text8->setText(QString::number(v.age));
}

bool Entry_Mod_nigam::particularsGiven()
{
    if (!geography::noneBlank({{Text4, QStringLiteral("Ward can't be blank")},
                               {Text6, QStringLiteral("Address Is can't be blank")},
                               {Text5, QStringLiteral("Voter Name Is can't be blank")},
                               {Text1, QStringLiteral("Mother/Father Name Is can't be blank")}}))
        return false;
    return rural_roll::checkAge(Text8, kAgeMessage);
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
    rural_roll::closingQuotesIn(Text5);
    rural_roll::closingQuotesIn(Text1);
    Voter v{Text3->text(),  0,
            Text4->text(),  Text6->text(),
            Text5->text(),  Text1->text(),
            Combo4->text(), *rural_roll::acceptedAge(Text8->text())};
    const std::optional<int> k = rural_roll::typedSerial(Text2->text());
    if (k)
        v.sno = *k;
    if (!k || !insertVoterAt(v)) {
        forms::MsgBox(serialRange(v.cd));
        Text2->setFocus();
        return;
    }
    forms::MsgBox(QStringLiteral("Record Save"));
    resetBoxes();
    clear12();
}

void Entry_Mod_nigam::Command8_Click()
{
    if (!st().picked) {
        forms::MsgBox(kNothingPicked);
        return;
    }
    rural_roll::closingQuotesIn(Text5);
    rural_roll::closingQuotesIn(Text1);
    if (!particularsGiven())
        return;
    const Voter &picked = *st().picked;
    const Voter v{
        picked.cd,     picked.sno,    Text4->text(),  Text6->text(),
        Text5->text(), Text1->text(), Combo4->text(), *rural_roll::acceptedAge(Text8->text())};
    const int changed = modifyVoter(picked, v);
    forms::MsgBox(changed ? QStringLiteral("Record is modify Successfully")
                          : rural_roll::kNoLongerStored);
    leavePicked();
}

void Entry_Mod_nigam::Command1_Click()
{
    if (!st().picked) {
        forms::MsgBox(kNothingPicked);
        return;
    }
    if (forms::MsgBox(QStringLiteral("Do you want to delete this record"), forms::vbOKCancel) !=
        forms::vbOK)
        return;
    const int deleted = deleteVoter(*st().picked);
    forms::MsgBox(deleted ? QStringLiteral("Record Deleted") : rural_roll::kNoLongerStored);
    leavePicked();
}

void Entry_Mod_nigam::resetBoxes()
{
    Text1->setText(QString());
    Text3->setText(Combo5->text());
    for (forms::TextBox *t : {Text4, Text6, Text5, Text8, Text2})
        t->setText(QString());
    Combo4->setText(rural_roll::kMale);
}

// Nothing picked any more: the boxes reset, the list refilled, insert mode.
void Entry_Mod_nigam::leavePicked()
{
    st().picked.reset();
    resetBoxes();
    clear12();
    enable_ta1();
}

void Entry_Mod_nigam::Command3_Click()
{
    st().picked.reset();
    for (forms::TextBox *t : {Text1, Text3, Text4, Text6, Text5, Text8})
        t->setText(QString());
    Combo4->setText(rural_roll::kMale);
    enable_ta1();
}

void Entry_Mod_nigam::Text2_Change()
{
    shell::numfilter(Text2);
}

void Entry_Mod_nigam::Text8_Change()
{
    shell::numfilter(Text8);
}

void Entry_Mod_nigam::Text5_LostFocus()
{
    rural_roll::closingQuotesIn(Text5);
}

void Entry_Mod_nigam::Text1_LostFocus()
{
    rural_roll::closingQuotesIn(Text1);
}

} // namespace urban_roll
