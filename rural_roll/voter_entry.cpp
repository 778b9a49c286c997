/*
 * Takes new voters into the original rural roll, one after another at the same polling place.
 * District, block, gram panchayat and place code are picked in that order, each pick filling the
 * next list, and the codes found on the way are kept in st(). Moving on to the serial box proposes
 * the place's next number. A save checks the boxes, appends the voter, locks the place lists and
 * refreshes the voters' list and the proposal, ready for the next voter; Reset unlocks the place
 * lists.
 */
#include "rural_roll/voter_entry.h"

#include "geography/geolists.h"
#include "geography/lookups.h"
#include "geography/placeform.h"
#include "platform/db/dberror.h"
#include "platform/forms/scaffold.h"
#include "platform/forms/storedcolumns.h"
#include "rolls/rollsteps.h"
#include "rolls/voterrules.h"
#include "rural_roll/placecascade.h"
#include "rural_roll/serials.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/helpers.h"
#include "shell/registry.h"

namespace rural_roll {

const QString Voter_Entry::kTitle = QStringLiteral("Entry Form");

Voter_Entry::Voter_Entry() : WorkForm(QStringLiteral("Voter_Entry"))
{
    fmMain = rolls::rollFrame(this, kTitle, 680);
    Label9 = rolls::rollTitle(fmMain, QStringLiteral("Label9"), rolls::kRuralRollTitle, 20, 2);

    // The number names both controls: "1" gives Label1 and Combo1.
    const auto list = [this](const QString &n, const QString &caption, int x, int y, int labelWidth,
                             int boxWidth) {
        return rolls::captionedList(fmMain, QStringLiteral("Label") + n, caption,
                                    QStringLiteral("Combo") + n, x, y, labelWidth, boxWidth);
    };
    // Labels of text boxes get an extra 1 before the number: "2" gives Label12 beside Text2, which
    // keeps it apart from the Label2 that belongs to Combo2.
    const auto box = [this](const QString &n, const QString &caption, int x, int y, int labelWidth,
                            int boxWidth, int maxLength) {
        return rolls::captionedBox(fmMain, QStringLiteral("Label1") + n, caption,
                                   QStringLiteral("Text") + n, x, y, labelWidth, boxWidth,
                                   maxLength);
    };

    // Created in the Enter-chain and tab order.
    Combo1 = list(QStringLiteral("1"), QStringLiteral("ftyk"), 20, 42, 120, 300);
    Combo2 = list(QStringLiteral("2"), QStringLiteral("fodkl[k.M+"), 500, 42, 150, 300);
    Combo3 = list(QStringLiteral("3"), QStringLiteral("xzke iapk;r"), 20, 80, 120, 300);
    Combo5 = list(QStringLiteral("5"), QStringLiteral("dksM- la[;k"), 500, 80, 150, 200);
    Text2 = box(QStringLiteral("2"), QStringLiteral("vuqØekad"), 20, 130, 120, 120, 0);
    Text3 = box(QStringLiteral("3"), QStringLiteral("okMZ dze la[;k"), 300, 130, 150, 120, 10);
    Text4 = box(QStringLiteral("4"), QStringLiteral("irk¼x`g dz0@ekS0½ ;fn dksbZ gks"), 20, 168,
                280, 200, 15);
    Text5 = box(QStringLiteral("5"), QStringLiteral("ernkrk dk uke"), 20, 206, 120, 330, 30);
    Text6 =
        box(QStringLiteral("6"), QStringLiteral("ekrk@firk@ifr dk uke"), 500, 206, 190, 290, 30);
    Combo4 = list(QStringLiteral("4"), QStringLiteral("fyax¼L=h@iq#\"k½"), 20, 244, 150, 100);
    Text8 = box(QStringLiteral("8"), QStringLiteral("vk;q"), 300, 244, 60, 70, 3);
    forms::storedIn({{Text2, "Voter_list.sno"},
                     {Text3, "Voter_list.vno"},
                     {Text4, "Voter_list.add_hno"},
                     {Text5, "Voter_list.nm"},
                     {Text6, "Voter_list.fh_nm"},
                     {Text8, "Voter_list.age"}});

    rolls::buttonRow(fmMain, {20, 292, 140, 36}, 160,
                     {{&Command6, QStringLiteral("Command6"), QStringLiteral("lso")},
                      {&Command10, QStringLiteral("Command10"), QStringLiteral("lpZ")},
                      {&Command1, QStringLiteral("Command1"), QStringLiteral("eksMhQkbZ")},
                      {&Command9, QStringLiteral("Command9"), QStringLiteral("Dykst")},
                      {&Command2, QStringLiteral("Command2"), QStringLiteral("Reset")}});
    // The caption is English, and a Kruti font would show its letters as Hindi glyphs.
    Command2->setKrutiFont(false);
    Command2->setFont(QFont(QStringLiteral("Verdana")));

    ls1 = rolls::voterList(fmMain, {20, 340, 960, 330}, false,
                           {100, 70, 100, 170, 190, 190, 80, 90}, true);

    // Repeats the creation order above. A box added there needs its place here too, or Enter would
    // pass it by. After Text8, Enter goes to Command6, so a voter can be typed and saved from the
    // keyboard.
    forms::enterChain(
        {Combo1, Combo2, Combo3, Combo5, Text2, Text3, Text4, Text5, Text6, Combo4, Text8},
        [this] { Command6->setFocus(Qt::TabFocusReason); });
    // Combo5_LostFocus, Text2_GotFocus; Text8_Change; Text5_LostFocus, Text6_LostFocus
    rolls::proposeOnEntry(Combo5, Text2, [this] { proposeSerial(); });
    rolls::digitsOnly({Text8});
    rolls::closingQuotesOnLeave({Text5, Text6});
}

void Voter_Entry::Form_Load()
{
    // The connection comes first, because the district list is read from the database.
    forms::guard([] { shell::connect(); });
    forms::refillCombo(Combo1, QStringLiteral("The districts"), geography::districtNames);
    rolls::fillSexes(Combo4);
    Combo4->setText(rolls::kMale);
    Text8->setText(QStringLiteral("18"));
}

// Each pick empties only the list below it. A look-up that finds nothing leaves that list empty
// and the codes as they were; one that fails is told and leaves the list empty too.
void Voter_Entry::Combo1_Click()
{
    Combo2->clear();
    if (!forms::readOrTell(QStringLiteral("The blocks of the district"), [this] {
            if (const std::optional<int> dcd = geography::districtCode(Combo1->text())) {
                st().dist_code = dcd;
                forms::fillCombo(Combo2, geography::blockNames(*dcd));
            }
        }))
        Combo2->clear();
}

void Voter_Entry::Combo2_Click()
{
    // Emptied before the test below, so that blocks without a known district don't leave old gram
    // panchayats on offer.
    Combo3->clear();
    // Until a district has been found there is no code, and the dereferences below would be
    // undefined.
    if (!st().dist_code)
        return;
    if (!forms::readOrTell(QStringLiteral("The gram panchayats of the block"), [this] {
            if (const std::optional<int> tcd =
                    geography::blockCode(*st().dist_code, Combo2->text())) {
                st().block_code = *tcd;
                forms::fillCombo(Combo3, geography::grampanNames(*st().dist_code, *tcd));
            }
        }))
        Combo3->clear();
}

void Voter_Entry::Combo3_Click()
{
    // Looked up by the three names on screen, not by the codes in st() that the lists above use.
    forms::refillCombo(Combo5, QStringLiteral("The polling places of the gram panchayat"), [this] {
        return placeCodes(Combo1->text(), Combo2->text(), Combo3->text());
    });
}

void Voter_Entry::Combo5_Click()
{
    // Remembered for clear12, which fills the voters' list from it after a save.
    st().place = Combo5->text();
}

// A look-up that fails leaves the serial box as it is.
void Voter_Entry::proposeSerial()
{
    rolls::proposeSerial(
        Text2, [this] { return nextSerial(Combo5->text()); }, true);
}

void Voter_Entry::Text8_LostFocus()
{
    rolls::checkAge(Text8);
}

// Checks run from blanks to age to serial number, and the first refusal returns with nothing
// written. Only a stored voter leads to the message, the locking and the refresh.
void Voter_Entry::Command6_Click()
{
    // The serial box and the age box are not listed, since each has its own check further down.
    if (!geography::noneBlank({{Combo1, QStringLiteral("Zila Can't be blank")},
                               {Combo2, QStringLiteral("Vikaskhand Can't be blank")},
                               {Combo3, QStringLiteral("Garam Panchayat Can't be blank")},
                               {Combo5, QStringLiteral("Code No Can't be blank")},
                               {Text3, QStringLiteral("Ward no Can't be blank")},
                               {Text4, QStringLiteral("Address Can't be blank")},
                               {Text5, QStringLiteral("Voter Name Can't be blank")},
                               {Text6, QStringLiteral("Mother/Father Name Can't be blank")}}))
        return;
    // An age the rule refuses (an emptied box too) is never stored.
    const std::optional<int> age = rolls::ageIn(Text8);
    if (!age)
        return;
    // Done before the voter is built, so that the names are stored as this call leaves them.
    rolls::closingQuotesIn({Text5, Text6});
    const QString cd = Combo5->text();
    const std::optional<int> sno = rolls::typedSerial(Text2->text());
    // The fields are given by position and must follow the order of rolls::Voter. The 0 only fills
    // the place of a missing serial: the test below then stops before appendVoter is called. The
    // last field is the mark, null for a new voter.
    const rolls::Voter v{cd,
                         sno.value_or(0),
                         Text3->text(),
                         Text4->text(),
                         Text5->text(),
                         Text6->text(),
                         Combo4->text(),
                         *age,
                         QVariant()};
    // The voter takes the next serial number of the place: an empty box (a proposal not read),
    // or a number typed over the proposal that is taken (or would leave a gap), is refused, and
    // the proposal comes back.
    if (!sno || !appendVoter(v)) {
        // Where the largest serial is 12, only 13 is accepted; 12 and 14 both end here. The next
        // number is read again, because another workstation may have added a voter since the
        // proposal.
        rolls::refuseSerial(
            Text2, [&cd] { return nextSerial(cd); },
            [](qint64 next) { return rolls::nextSerialMessage(int(next)); });
        // Nothing has been cleared yet, so the names, address and age needn't be typed again.
        return;
    }
    forms::MsgBox(QStringLiteral("RECORD SAVED"));
    // Ward, address and sex stay for the next voter. The age is emptied rather than set back to
    // 18, and an empty age is refused, so it has to be entered for each further voter.
    for (forms::TextBox *t : {Text2, Text5, Text6, Text8})
        t->setText(QString());
    com_ena1();
    // The voter is already stored at this point. The object is named so that it lives until
    // clear12 has finished; a temporary would be gone before the list is read.
    const forms::AfterSave saved(rolls::kVoterSaved);
    clear12();
}

// Locks the place lists, so that the voters that follow go to the same place until com_anab opens
// them again.
void Voter_Entry::com_ena1()
{
    for (forms::ComboBox *c : {Combo1, Combo2, Combo3, Combo5})
        c->setEnabled(false);
}

// Opens the lists for choosing another place; what they show is left unchanged.
void Voter_Entry::com_anab()
{
    for (forms::ComboBox *c : {Combo1, Combo2, Combo3, Combo5})
        c->setEnabled(true);
}

void Voter_Entry::clear12()
{
    // Highest serial first, which brings the latest voters to the top. Without the mark a row has
    // 8 cells, matching the eight column widths given to ls1.
    rolls::fillVoterList(ls1, [] { return placeVoterRows(st().place, true, false); });
    // Focus passes through the serial box, whose entry makes a proposal, and ends in the name box,
    // as ward and address are still filled.
    Text2->setFocus();
    proposeSerial(); // also when the window is not the active one
    Text5->setFocus();
}

void Voter_Entry::Command1_Click()
{
    // Opened by its registered name, so this window doesn't depend on the other one's class.
    shell::showWindow(QStringLiteral("Entry_Mod"));
}

void Voter_Entry::Command10_Click()
{
    shell::showWindow(QStringLiteral("search1"));
}

void Voter_Entry::Command2_Click()
{
    com_anab();
}

} // namespace rural_roll
