/*
 * Keeps the voters of one rural polling place. Leaving the station box puts the place's code in
 * st().place, and clear() lists the voters stored under it and readies the window for an insert. A
 * double-click reads one voter into st().loaded and turns the window to changing or deleting: the
 * place, code and serial boxes lock and Insert closes until leaveLoadedVoter() drops him. Changes
 * and deletions go by the voter as he was read; one refused for that is shown afresh by
 * voterNow(). After a write the list is read again, and a failed read ends in closePlace().
 */
#include "rural_roll/entry_mod.h"

#include "geography/placeform.h"
#include "platform/db/dberror.h"
#include "platform/forms/storedcolumns.h"
#include "rolls/rollsteps.h"
#include "rolls/voterrules.h"
#include "rural_roll/serials.h"
#include "shell/backdrop.h"
#include "shell/filters.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace rural_roll {

const QString Entry_Mod::kTitle = QStringLiteral("Voter Modification Form");

Entry_Mod::Entry_Mod() : WorkForm(QStringLiteral("Entry_Mod"))
{
    fmMain = rolls::rollFrame(this, kTitle, 690);
    Label21 = rolls::rollTitle(fmMain, QStringLiteral("Label21"), rolls::kRuralRollTitle, 20, 2);

    const auto label = [](QWidget *parent, const QString &name, const QString &caption, int x,
                          int y, int w) {
        return forms::krutiLabel(parent, name, caption, {x, y, w, 28});
    };

    // Created in the tab order: the six place boxes, the voter's boxes, the buttons, the list.
    Frame2 = new forms::Frame(fmMain, QStringLiteral("Frame2"));
    Frame2->setGeometry(10, 38, 980, 164);
    // The box starts where its label ends. Combo2: label at 330, 110 wide, so the box runs from
    // 440 to 640, short of the next label at 650.
    const auto place = [this, &label](const QString &n, const QString &caption, int x, int y,
                                      int labelWidth, int boxWidth) {
        label(Frame2, QStringLiteral("Label") + n, caption, x, y + 2, labelWidth);
        return forms::krutiComboBox(Frame2, QStringLiteral("Combo") + n,
                                    {x + labelWidth, y, boxWidth, 30});
    };
    Combo1 = place(QStringLiteral("1"), QStringLiteral("ftyk"), 10, 8, 110, 200);
    Combo2 = place(QStringLiteral("2"), QStringLiteral("fodkl[k.M+"), 330, 8, 110, 200);
    Combo3 = place(QStringLiteral("3"), QStringLiteral("xzke iapk;r"), 650, 8, 110, 210);
    Combo4 = place(QStringLiteral("4"), QStringLiteral("lfEefyr xzke"), 10, 46, 150, 810);
    Combo5 = place(QStringLiteral("5"), QStringLiteral("ernku dsUnz dk uke o dze la[;k"), 10, 84,
                   300, 660);
    Combo6 = place(QStringLiteral("6"), QStringLiteral("ernku LFky dk uke o dze la[;k"), 10, 122,
                   300, 660);

    Frame3 = new forms::Frame(fmMain, QStringLiteral("Frame3"));
    Frame3->setGeometry(10, 206, 980, 126);
    const auto box = [this](const QString &n, const QString &caption, int x, int y, int labelWidth,
                            int boxWidth, int maxLength) {
        return rolls::captionedBox(Frame3, QStringLiteral("Label1") + n, caption,
                                   QStringLiteral("Text") + n, x, y, labelWidth, boxWidth,
                                   maxLength);
    };
    Text1 = box(QStringLiteral("1"), QStringLiteral("dksM- la[;k"), 10, 8, 100, 140, 0);
    Text2 = box(QStringLiteral("2"), QStringLiteral("vuqØekad"), 260, 8, 90, 100, 8);
    Text3 = box(QStringLiteral("3"), QStringLiteral("okMZ dze la[;k"), 460, 8, 130, 100, 10);
    Text4 = box(QStringLiteral("4"), QStringLiteral("irk¼x`g dz0@ekS0½ "), 700, 8, 150, 120, 15);
    Text5 = box(QStringLiteral("5"), QStringLiteral("ernkrk dk uke"), 10, 46, 130, 320, 30);
    Text6 = box(QStringLiteral("6"), QStringLiteral("ekrk@firk@ifr dk uke"), 470, 46, 180, 320, 30);
    label(Frame3, QStringLiteral("Label17"), QStringLiteral("fyax¼L=h@iq#\"k½"), 10, 86, 130);
    Combo7 = new forms::ComboBox(Frame3, QStringLiteral("Combo7"), forms::ComboBox::DropdownList);
    Combo7->setKrutiFont(true);
    Combo7->setGeometry(140, 84, 100, 30);
    Text8 = box(QStringLiteral("8"), QStringLiteral("vk;q "), 260, 84, 60, 80, 0);
    forms::storedIn({{Text1, "Voter_list.cd"},
                     {Text2, "Voter_list.sno"},
                     {Text3, "Voter_list.vno"},
                     {Text4, "Voter_list.add_hno"},
                     {Text5, "Voter_list.nm"},
                     {Text6, "Voter_list.fh_nm"},
                     {Text8, "Voter_list.age"}});
    label(Frame3, QStringLiteral("Label22"), QStringLiteral("fMyhV fpUg"), 420, 86, 110);
    Check1 = new forms::CheckBox(Frame3, QStringLiteral("Check1"));
    Check1->setGeometry(530, 88, 24, 24);

    Frame1 = new forms::Frame(fmMain, QStringLiteral("Frame1"));
    Frame1->setGeometry(10, 336, 800, 52);
    rolls::buttonRow(Frame1, {12, 10, 150, 34}, 196,
                     {{&Command8, QStringLiteral("Command8"), QStringLiteral("eksMhQkbZ")},
                      {&Command10, QStringLiteral("Command10"), QStringLiteral("fMyhV")},
                      {&Command25, QStringLiteral("Command25"), QStringLiteral("fDy;j")},
                      {&Command1, QStringLiteral("Command1"), QStringLiteral("bUlVZ")}});
    Frame4 = new forms::Frame(fmMain, QStringLiteral("Frame4"));
    Frame4->setGeometry(820, 336, 170, 52);
    Command9 = forms::krutiButton(Frame4, QStringLiteral("Command9"), QStringLiteral("Dykst"),
                                  {10, 10, 150, 34});

    ls1 = rolls::voterList(fmMain, {10, 394, 980, 252}, true,
                           {120, 70, 90, 150, 190, 190, 80, 90, 40}, true);
    ls1->setCheckBoxes(true);

    Label19 =
        label(fmMain, QStringLiteral("Label19"), QStringLiteral("vfUre dzekad"), 10, 652, 140);
    Label20 = label(fmMain, QStringLiteral("Label20"), QString(), 160, 652, 120);

    // The list follows the station box in the chain, so Enter there moves the focus off it and
    // Combo6_LostFocus reads the place.
    places().enterChain(ls1);
    // Returned by reference, so that the codes found land in the state kept for the run and not in
    // a copy.
    places().refillOnFocus([]() -> CascadeCodes & { return st().codes; });
    rolls::digitsOnly({Text2, Text8});           // Text2_Change, Text8_Change
    rolls::closingQuotesOnLeave({Text5, Text6}); // Text5_LostFocus, Text6_LostFocus
}

// The order is that of the cascade, from district down to station. Usable only once the
// constructor has made all six boxes.
PlaceBoxes Entry_Mod::places() const
{
    return {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6};
}

void Entry_Mod::Form_Load()
{
    forms::guard([] { shell::connect(); });
    places().fillDistricts();
    rolls::fillSexes(Combo7);
    // particularsGiven() does not check the sex box, so it starts on its first word rather than
    // blank.
    Combo7->setListIndex(0);
    Frame3->setEnabled(false);
    Frame1->setEnabled(false);
    Frame2->setEnabled(true);
}

// While a voter is loaded the place boxes are locked: the focus then stays where it is.
void Entry_Mod::Form_Activate()
{
    if (Combo1->isEnabled())
        Combo1->setFocus();
    shell::connect();
}

// A place that could not be read shows nothing (no code, no voters, no last serial) and the
// focus goes back to the station box: Return there reads it again.
void Entry_Mod::Combo6_LostFocus()
{
    // None means the read failed and ends in closePlace(). An empty code means no place chosen:
    // the frames open, but Insert is refused because the code box is blank.
    const std::optional<QString> place = places().chosenPlace();
    // Set before clear(), which lists by it. clear() stands first in the condition below, so the
    // old place's voters go even when the new place could not be read.
    st().place = place.value_or(QString());
    // A place whose voters could not be read is shown as one that could not be read.
    if (!clear() || !place)
        return closePlace();
    Frame3->setEnabled(true);
    Frame2->setEnabled(true);
    Frame1->setEnabled(true);
    Text1->setText(st().place);
}

// Both callers run clear() first, which unlocks the place boxes; a disabled station box could not
// take the focus back.
void Entry_Mod::closePlace()
{
    st().place.clear();
    Frame3->setEnabled(false);
    Frame2->setEnabled(true);
    Frame1->setEnabled(false);
    Text1->setText(QString());
    focusBack(Combo6);
}

// Leaves st().loaded alone: a caller that drops a loaded voter resets it first, as
// leaveLoadedVoter() does. The result tells only whether reading worked, so an empty place gives
// true.
bool Entry_Mod::clear()
{
    // The code box is left out, so that the next insert goes to the same place.
    for (forms::TextBox *t : {Text2, Text3, Text4, Text5, Text6, Text8})
        t->setText(QString());
    places().setEnabled(true);
    Command10->setEnabled(false);
    Command8->setEnabled(false);
    Command1->setEnabled(true);
    ls1->clear();
    Label20->setCaption(QString());
    if (st().place.isEmpty())
        return true; // no place chosen: nothing to list
    std::optional<int> last;
    // The list and the last serial are read as one step: if either fails, neither is shown.
    const bool read = forms::readOrTell(QStringLiteral("The voters of the polling place"), [&] {
        ls1->setRows(placeVoterRows(st().place, false, true));
        last = lastSerial(st().place);
    });
    if (!read) {
        // The rows may already be in the list when reading the last serial fails.
        ls1->clear();
        return false;
    }
    // A place without voters shows no last serial (not another place's).
    Label20->setCaption(last ? QString::number(*last) : QString());
    return true;
}

void Entry_Mod::ls1_DblClick()
{
    // Dropped before any question is asked: when the double-click is declined, Modify and Delete
    // find nothing loaded and return at once.
    st().loaded.reset();
    for (forms::TextBox *t : {Text1, Text2, Text3, Text4, Text5, Text6, Text8})
        t->setText(QString());
    if (!rolls::atMostOneTicked(ls1))
        return;
    const std::optional<QStringList> cells = rolls::confirmedRow(ls1);
    if (!cells)
        return;
    // The cells are only text. A later change or deletion needs the voter as stored, so he is
    // looked up again through votersAt.
    const std::optional<rolls::Voter> listed =
        rolls::listedVoter<rolls::Voter>(*cells, votersAt, particulars);
    if (!listed) {
        leaveLoadedVoter();
        return;
    }
    showLoaded(*listed);
}

void Entry_Mod::showLoaded(const rolls::Voter &v)
{
    st().loaded = v;
    Command10->setEnabled(true);
    Command8->setEnabled(true);
    Command1->setEnabled(false);
    // Locked so that the loaded voter and the chosen place stay together; clear() unlocks them.
    places().setEnabled(false);
    Text1->setText(v.cd);
    Text2->setText(QString::number(v.sno));
    // A sex word not in the list leaves the sex box as it was.
    rolls::putValues({Text3, Text4, Text5, Text6, Combo7, Text8}, particulars(v));
    // The mark shows what the row holds, so that a change keeps it unless the user changes it.
    Check1->setChecked(v.del.toString() == QLatin1String("X"));
    // Command8_Click takes code and serial from the loaded voter, so anything typed here would be
    // ignored.
    Text1->setEnabled(false);
    Text2->setEnabled(false);
}

// Unticked gives one blank, not an empty text or null. A voter read with a null mark shows
// unticked, and the voter built for his change carries " ".
QString Entry_Mod::mark() const
{
    return Check1->isChecked() ? QStringLiteral("X") : QStringLiteral(" ");
}

// Shared by insert and change. Code and serial are checked by the insert alone, since a change has
// them from the loaded voter.
bool Entry_Mod::particularsGiven()
{
    return geography::noneBlank({{Text3, QStringLiteral("Ward can't be blank")},
                                 {Text4, QStringLiteral("Address Is can't be blank")},
                                 {Text5, QStringLiteral("Voter Name Is can't be blank")},
                                 {Text6, QStringLiteral("Mother/Father Name Is can't be blank")},
                                 {Text8, QStringLiteral("Age Is can't be blank")}});
}

void Entry_Mod::Command1_Click()
{
    if (!geography::noneBlank({{Text1, QStringLiteral("Code Is can't be blank")},
                               {Text2, QStringLiteral("No Is can't be blank")}}) ||
        !particularsGiven())
        return;
    const std::optional<int> age = rolls::ageIn(Text8);
    if (!age)
        return;
    rolls::closingQuotesIn({Text5, Text6});
    // Filled by position, so the order must follow the fields of rolls::Voter. The 0 only holds
    // the place of the serial, which comes from Text2 in the next step; asRead and lastAtRead keep
    // their defaults.
    const rolls::Voter v{
        Text1->text(),  0,    Text3->text(), Text4->text(), Text5->text(), Text6->text(),
        Combo7->text(), *age, mark()};
    // On false the boxes stay as typed, for the clerk to correct and press again.
    if (!rolls::insertedAtTypedSerial(v, Text2, insertVoterAt, nextSerial))
        return;
    forms::MsgBox(QStringLiteral("Record Update"));
    // Named so that it lives to the end of the function: the reads in nextVoter() run while it
    // stands. A temporary would be gone before them.
    const forms::AfterSave saved(rolls::kVoterSaved);
    nextVoter();
}

// An empty row means the voter is no longer there. Otherwise the fresh row becomes the loaded
// voter, and the next press is measured against it, not against the outdated one.
void Entry_Mod::voterNow(const QVariantList &row, int lastNow)
{
    if (row.isEmpty())
        return leaveLoadedVoter();
    rolls::Voter v = voterOf(row);
    // The last serial is not part of the row; without this line it would stay -1, not known.
    v.lastAtRead = lastNow;
    showLoaded(v);
}

void Entry_Mod::Command10_Click()
{
    if (!st().loaded)
        return;
    // Count and answer are kept apart. Declined: the voter stays loaded. Confirmed with 1 deleted:
    // the window leaves him with kVoterDeleted. Confirmed with 0: it leaves him too, but with an
    // empty text, as nothing was stored.
    int deleted = 0;
    bool confirmed = false;
    if (!rolls::voterChangeAsRead(
            [&] {
                confirmed = rolls::deleteConfirmed(
                    [&deleted] { return deleted = deleteVoter(*st().loaded); });
            },
            [this](const QVariantList &row, int last) { voterNow(row, last); }))
        return;
    if (confirmed)
        leaveLoadedVoter(deleted ? rolls::kVoterDeleted : QString());
}

void Entry_Mod::Command8_Click()
{
    if (!st().loaded)
        return;
    rolls::closingQuotesIn({Text5, Text6});
    if (!particularsGiven())
        return;
    const std::optional<int> age = rolls::ageIn(Text8);
    if (!age)
        return;
    // A reference into the state, which voterNow() overwrites or resets when the change is
    // refused: do not read it after voterChangeAsRead has returned.
    const rolls::Voter &loaded = *st().loaded;
    // The new values only. What was read stays in loaded, and modifyVoter gets both.
    const rolls::Voter v{loaded.cd,     loaded.sno,     Text3->text(), Text4->text(), Text5->text(),
                         Text6->text(), Combo7->text(), *age,          mark()};
    int changed = 0;
    if (!rolls::voterChangeAsRead(
            [&] { changed = modifyVoter(loaded, v); },
            [this](const QVariantList &row, int last) { voterNow(row, last); }))
        return;
    rolls::sayChanged(changed);
    leaveLoadedVoter(changed ? rolls::kChangeSaved : QString());
}

// Works with nothing loaded too: the boxes are emptied and the list is read again.
void Entry_Mod::Command25_Click()
{
    leaveLoadedVoter();
}

// Back to the chosen place: nothing loaded, code and serial boxes open, the list refilled.
void Entry_Mod::leaveLoadedVoter(const QString &stored)
{
    st().loaded.reset();
    Text1->setEnabled(true);
    // Opened before nextVoter() puts the focus here, which a disabled box would not take.
    Text2->setEnabled(true);
    // A double-click empties the code box before it asks; if no voter was loaded after that, the
    // code comes back from the chosen place.
    if (Text1->text().isEmpty())
        Text1->setText(st().place);
    const forms::AfterSave saved(stored);
    nextVoter();
}

void Entry_Mod::nextVoter()
{
    // The code is forgotten along with the list, so inserting waits until the station box has been
    // left again with a successful read.
    if (!clear())
        return closePlace();
    Text2->setFocus();
}

// An early check for the clerk; insert and change call ageIn themselves and do not rely on it.
void Entry_Mod::Text8_LostFocus()
{
    rolls::checkAge(Text8);
}

} // namespace rural_roll
