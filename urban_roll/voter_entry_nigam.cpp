#include "urban_roll/voter_entry_nigam.h"

#include "geography/placeform.h"
#include "platform/db/dberror.h"
#include "rolls/rollsteps.h"
#include "rolls/voterrules.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/helpers.h"
#include "shell/registry.h"
#include "urban_roll/urbanplaces.h"
#include "urban_roll/urbanvoters.h"

namespace urban_roll {

const QString Voter_Entry_nigam::kTitle = QStringLiteral("Entry Form");
const QString Voter_Entry_nigam::kHeading =
    QStringLiteral("uxj fuxe@uxj ikfydk ifj\"kn@uxj iapk;r fuokZpd ukekoyh & 2007");

Voter_Entry_nigam::Voter_Entry_nigam() : WorkForm(QStringLiteral("Voter_Entry_nigam"))
{
    setWindowTitle(kTitle);
    setOpenMaximized(true);

    fmMain = new forms::Frame(this, QStringLiteral("fmMain"));
    fmMain->setGeometry(0, 0, 1000, 680);
    fmMain->setFlat(true);

    // The title twice, a little apart and in two colours, so that it looks shadowed.
    Label8 = rural_roll::rollTitle(fmMain, QStringLiteral("Label8"), kHeading, 22, 4);
    Label8->setStyleSheet(QStringLiteral("color: grey"));
    Label10 = rural_roll::rollTitle(fmMain, QStringLiteral("Label10"), kHeading, 20, 2);
    Label10->setStyleSheet(QStringLiteral("color: darkblue"));

    Frame2 = new forms::Frame(fmMain, QStringLiteral("Frame2"));
    Frame2->setGeometry(10, 42, 980, 212);
    int labelNo = 0;
    const auto list = [this, &labelNo](const QString &n, const QString &caption, int x, int y,
                                       int labelWidth, int boxWidth) {
        return rural_roll::captionedList(Frame2, QStringLiteral("Label%1").arg(++labelNo), caption,
                                         QStringLiteral("Combo") + n, x, y, labelWidth, boxWidth);
    };
    const auto box = [this, &labelNo](const QString &n, const QString &caption, int x, int y,
                                      int labelWidth, int boxWidth, int maxLength) {
        return rural_roll::captionedBox(Frame2, QStringLiteral("Label%1").arg(++labelNo), caption,
                                        QStringLiteral("Text") + n, x, y, labelWidth, boxWidth,
                                        maxLength);
    };

    // Created in the tab order.
    Combo1 = list(QStringLiteral("1"), QStringLiteral("ftyk"), 10, 10, 70, 220);
    Combo2 = list(QStringLiteral("2"), QStringLiteral("rglhy"), 320, 10, 70, 220);
    Combo3 = list(QStringLiteral("3"), QStringLiteral("uxj fuxe@ fudk; dk uke"), 620, 10, 170, 180);
    Combo6 = list(QStringLiteral("6"), QStringLiteral("Hkkx la0"), 10, 48, 70, 220);
    Combo7 = list(QStringLiteral("7"), QStringLiteral("okMZ dze la[;k"), 320, 48, 120, 170);
    Combo5 = list(QStringLiteral("5"), QStringLiteral("dksM la0"), 620, 48, 90, 260);
    Text2 = box(QStringLiteral("2"), QStringLiteral("vuqØekad"), 10, 90, 70, 120, 0);
    Text6 = box(QStringLiteral("6"), QStringLiteral("irk@edku u0"), 320, 90, 120, 200, 15);
    Text5 = box(QStringLiteral("5"), QStringLiteral("ernkrk dk uke"), 10, 128, 130, 320, 30);
    Text1 =
        box(QStringLiteral("1"), QStringLiteral("ekrk@firk@ifr dk uke"), 500, 128, 180, 290, 30);
    Combo4 = list(QStringLiteral("4"), QStringLiteral("fyax¼L=h@iq#\"k½"), 10, 166, 150, 110);
    Text8 = box(QStringLiteral("8"), QStringLiteral("vk;q"), 320, 166, 60, 70, 3);

    Frame1 = new forms::Frame(fmMain, QStringLiteral("Frame1"));
    Frame1->setGeometry(10, 260, 980, 56);
    const auto button = [this](const QString &name, const QString &caption, int x) {
        return forms::krutiButton(Frame1, name, caption, {x, 10, 160, 36});
    };
    Command6 = button(QStringLiteral("Command6"), QStringLiteral("lso"), 20);
    Command2 = button(QStringLiteral("Command2"), QStringLiteral("eksMhQkbZ"), 210);
    Command1 = button(QStringLiteral("Command1"), QStringLiteral("fizUV"), 400);
    Command9 = button(QStringLiteral("Command9"), QStringLiteral("Dykst"), 590);
    Command10 = button(QStringLiteral("Command10"), QStringLiteral("Reset"), 780);
    Command10->setKrutiFont(false);
    Command10->setFont(QFont(QStringLiteral("Verdana")));

    ls1 = new forms::ListView(fmMain, QStringLiteral("ls1"));
    ls1->setGeometry(10, 324, 980, 346);
    ls1->setColumns(rural_roll::voterListHeaders(false), {110, 70, 100, 170, 170, 170, 80, 90});
    for (int c = 0; c < 8; ++c)
        ls1->setColumnKruti(c, true);

    // Enter skips the part and ward boxes and the mother's or father's name box.
    forms::enterChain({Combo1, Combo2, Combo3, Combo5, Text2},
                      [this] { Text6->setFocus(Qt::TabFocusReason); });
    forms::enterChain({Text5, Combo4, Text8}, [this] { Command6->setFocus(Qt::TabFocusReason); });
}

PlaceBoxes Voter_Entry_nigam::places() const
{
    return {Combo1, Combo2, Combo3, Combo6, Combo7, Combo5};
}

void Voter_Entry_nigam::Form_Load()
{
    shell::connect();
    places().fillDistricts();
    rural_roll::fillSexes(Combo4);
    Combo4->setText(rural_roll::kMale);
}

void Voter_Entry_nigam::Combo1_Click()
{
    places().refillAfter(Combo1);
}

void Voter_Entry_nigam::Combo2_Click()
{
    places().refillAfter(Combo2);
}

void Voter_Entry_nigam::Combo3_Click()
{
    places().refillAfter(Combo3);
}

void Voter_Entry_nigam::Combo6_Click()
{
    places().refillAfter(Combo6);
}

void Voter_Entry_nigam::Combo7_Click()
{
    places().refillAfter(Combo7);
}

void Voter_Entry_nigam::Combo5_Click()
{
    st().chosen = Combo5->text();
}

// A look-up that fails proposes 1, as for a place without voters.
void Voter_Entry_nigam::proposeSerial()
{
    int next = 1;
    try {
        next = nextSerial(Combo5->text());
    } catch (const db::Error &) {
    }
    Text2->setText(QString::number(next));
}

void Voter_Entry_nigam::Combo5_LostFocus()
{
    proposeSerial();
}

void Voter_Entry_nigam::Text2_GotFocus()
{
    proposeSerial();
}

void Voter_Entry_nigam::Text5_LostFocus()
{
    rural_roll::closingQuotesIn(Text5);
}

void Voter_Entry_nigam::Text1_LostFocus()
{
    rural_roll::closingQuotesIn(Text1);
}

void Voter_Entry_nigam::Text8_Change()
{
    shell::numfilter(Text8);
}

void Voter_Entry_nigam::Command6_Click()
{
    if (!geography::noneBlank({{Combo1, QStringLiteral("Zila Can't be blank")},
                               {Combo2, QStringLiteral("Tashil Can't be blank")},
                               {Combo3, QStringLiteral("nagar Nigam Can't be blank")},
                               {Combo5, QStringLiteral("Code No Can't be blank")},
                               {Combo6, QStringLiteral("Bhaga No Can't be blank")},
                               {Combo7, QStringLiteral("Ward No Can't be blank")}}))
        return;
    // An age the rule refuses (an empty box too) is never stored; a fraction is stored rounded.
    const std::optional<int> age = rural_roll::acceptedAge(Text8->text());
    if (!age) {
        rural_roll::checkAge(Text8, kAgeMessage);
        return;
    }
    // The address may be blanks (a house without a number): only an empty box is refused.
    if (Text6->text().isEmpty()) {
        forms::MsgBox(QStringLiteral("Address Can't be blank"));
        Text6->setFocus();
        return;
    }
    if (!geography::noneBlank({{Text5, QStringLiteral("Voter Name Can't be blank")},
                               {Text1, QStringLiteral("Mother/Father Name Can't be blank")}}))
        return;
    rural_roll::closingQuotesIn(Text5);
    rural_roll::closingQuotesIn(Text1);
    const QString cd = Combo5->text();
    const std::optional<int> sno = rural_roll::typedSerial(Text2->text());
    const Voter v{cd,
                  sno.value_or(0),
                  Combo7->text(),
                  Text6->text(),
                  Text5->text(),
                  Text1->text(),
                  Combo4->text(),
                  *age};
    // The voter takes the next serial number of the place: a number typed over the proposal
    // that is taken (or would leave a gap) is refused, and the proposal comes back.
    if (!sno || !appendVoter(v)) {
        forms::MsgBox(rural_roll::nextSerialMessage(nextSerial(cd)));
        proposeSerial();
        if (Text2->isEnabled())
            Text2->setFocus();
        return;
    }
    forms::MsgBox(QStringLiteral("RECORD SAVED"));
    proposeSerial();
    Text2->setEnabled(false);
    for (forms::TextBox *t : {Text5, Text8, Text1})
        t->setText(QString());
    places().setEnabled(false);
    Text6->setFocus();
    clear12();
}

void Voter_Entry_nigam::clear12()
{
    ls1->clear();
    try {
        ls1->setRows(placeVoterRows(st().chosen));
    } catch (const db::Error &) {
        ls1->clear();
    }
    if (Text2->isEnabled())
        Text2->setFocus();
    Text5->setFocus();
}

void Voter_Entry_nigam::Command2_Click()
{
    shell::showWindow(QStringLiteral("Entry_Mod_nigam"));
}

// The printed-roll window stays in front of the backdrop that closing this window shows.
void Voter_Entry_nigam::Command1_Click()
{
    const QPointer<forms::Form> rep = shell::showWindow(QStringLiteral("rep"));
    unload();
    if (rep)
        rep->showForm();
}

void Voter_Entry_nigam::Command10_Click()
{
    places().setEnabled(true);
    Combo1->setFocus();
}

} // namespace urban_roll
