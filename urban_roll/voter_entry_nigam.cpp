#include "urban_roll/voter_entry_nigam.h"

#include "geography/placeform.h"
#include "platform/db/dberror.h"
#include "platform/forms/storedcolumns.h"
#include "rolls/rollsteps.h"
#include "rolls/voterrules.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/helpers.h"
#include "shell/registry.h"
#include "urban_roll/urbanplaces.h"
#include "urban_roll/urbanvoters.h"

#include <tuple>

namespace urban_roll {

Voter_Entry_nigam::Voter_Entry_nigam()
    : UrbanVoterForm(QStringLiteral("Voter_Entry_nigam"), 680, {10, 42, 980, 212},
                     {QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3"),
                      QStringLiteral("Label4"), QStringLiteral("Label5"), QStringLiteral("Label6")})
{
    // The voter's captions are numbered on from those of the location boxes.
    int labelNo = 6;
    const auto list = [this, &labelNo](const QString &n, const QString &caption, int x, int y,
                                       int labelWidth, int boxWidth) {
        return rolls::captionedList(Frame2, QStringLiteral("Label%1").arg(++labelNo), caption,
                                    QStringLiteral("Combo") + n, x, y, labelWidth, boxWidth);
    };
    const auto box = [this, &labelNo](const QString &n, const QString &caption, int x, int y,
                                      int labelWidth, int boxWidth, int maxLength) {
        return rolls::captionedBox(Frame2, QStringLiteral("Label%1").arg(++labelNo), caption,
                                   QStringLiteral("Text") + n, x, y, labelWidth, boxWidth,
                                   maxLength);
    };

    // Created in the tab order, after the location boxes.
    Text2 = box(QStringLiteral("2"), QStringLiteral("vuqØekad"), 10, 90, 70, 120, 0);
    Text6 = box(QStringLiteral("6"), QStringLiteral("irk@edku u0"), 320, 90, 120, 200, 15);
    Text5 = box(QStringLiteral("5"), QStringLiteral("ernkrk dk uke"), 10, 128, 130, 320, 30);
    Text1 =
        box(QStringLiteral("1"), QStringLiteral("ekrk@firk@ifr dk uke"), 500, 128, 180, 290, 30);
    Combo4 = list(QStringLiteral("4"), QStringLiteral("fyax¼L=h@iq#\"k½"), 10, 166, 150, 110);
    Text8 = box(QStringLiteral("8"), QStringLiteral("vk;q"), 320, 166, 60, 70, 3);
    forms::storedIn({{Text2, "Voter_list_nigam.sno"},
                     {Text6, "Voter_list_nigam.hno"},
                     {Text5, "Voter_list_nigam.nm"},
                     {Text1, "Voter_list_nigam.fhnm"},
                     {Text8, "Voter_list_nigam.age"}});

    addButtons(260, {{&Command6, QStringLiteral("Command6"), QStringLiteral("lso")},
                     {&Command2, QStringLiteral("Command2"), QStringLiteral("eksMhQkbZ")},
                     {&Command1, QStringLiteral("Command1"), QStringLiteral("fizUV")},
                     {&Command9, QStringLiteral("Command9"), QStringLiteral("Dykst")},
                     {&Command10, QStringLiteral("Command10"), QStringLiteral("Reset")}});
    Command10->setKrutiFont(false);
    Command10->setFont(QFont(QStringLiteral("Verdana")));

    ls1 = rolls::voterList(fmMain, {10, 324, 980, 346}, false,
                           {110, 70, 100, 170, 170, 170, 80, 90}, false);

    // Enter skips the part and ward boxes and the mother's or father's name box.
    forms::enterChain({Combo1, Combo2, Combo3, Combo5, Text2},
                      [this] { Text6->setFocus(Qt::TabFocusReason); });
    forms::enterChain({Text5, Combo4, Text8}, [this] { Command6->setFocus(Qt::TabFocusReason); });
    wireBoxes({Text8});                                                // Text8_Change
    rolls::proposeOnEntry(Combo5, Text2, [this] { proposeSerial(); }); // Combo5_LostFocus,
                                                                       // Text2_GotFocus
}

void Voter_Entry_nigam::Combo5_Click()
{
    st().chosen = Combo5->text();
}

// A look-up that fails leaves the box empty: no serial is proposed that was not read.
bool Voter_Entry_nigam::proposeSerial()
{
    return rolls::proposeSerial(Text2, [this] { return nextSerial(Combo5->text()); });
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
    const std::optional<int> age = rolls::ageIn(Text8, kAgeMessage);
    if (!age)
        return;
    // The address may be blanks (a house without a number): only an empty box is refused.
    if (Text6->text().isEmpty()) {
        forms::MsgBox(QStringLiteral("Address Can't be blank"));
        Text6->setFocus();
        return;
    }
    if (!geography::noneBlank({{Text5, QStringLiteral("Voter Name Can't be blank")},
                               {Text1, QStringLiteral("Mother/Father Name Can't be blank")}}))
        return;
    rolls::closingQuotesIn({Text5, Text1});
    const QString cd = Combo5->text();
    const std::optional<int> sno = rolls::typedSerial(Text2->text());
    const Voter v{cd,
                  sno.value_or(0),
                  Combo7->text(),
                  Text6->text(),
                  Text5->text(),
                  Text1->text(),
                  Combo4->text(),
                  *age};
    // The voter takes the next serial number of the place: an empty box (a proposal not read),
    // or a number typed over the proposal that is taken (or would leave a gap), is refused, and
    // the proposal comes back.
    if (!sno || !appendVoter(v)) {
        rolls::refuseSerial(
            Text2, [&cd] { return nextSerial(cd); },
            [](qint64 next) { return rolls::nextSerialMessage(int(next)); });
        return;
    }
    forms::MsgBox(QStringLiteral("RECORD SAVED"));
    const forms::AfterSave saved(rolls::kVoterSaved);
    // The next serial shows in the locked box; one that could not be read leaves the box open
    // and empty, proposed again when it gets the focus.
    Text2->setEnabled(!proposeSerial());
    for (forms::TextBox *t : {Text5, Text8, Text1})
        t->setText(QString());
    places().setEnabled(false);
    Text6->setFocus();
    clear12();
}

void Voter_Entry_nigam::clear12()
{
    rolls::fillVoterList(ls1, [] { return placeVoterRows(st().chosen); });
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
