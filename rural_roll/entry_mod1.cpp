#include "rural_roll/entry_mod1.h"

#include "geography/lookups.h"
#include "platform/forms/scaffold.h"
#include "platform/forms/storedcolumns.h"
#include "rolls/rollsteps.h"
#include "rural_roll/placecascade.h"
#include "shell/backdrop.h"
#include "shell/filters.h"
#include "shell/globals.h"

namespace rural_roll {

namespace {

const QString kCodeBlank = QStringLiteral("Code Can't be blank");
const QString kNoStation = QStringLiteral("No polling place has this polling station");
const QString kNotDeleted = QStringLiteral("Record not found: nothing deleted");
const QString kModifyTitle = QStringLiteral("Modify");
// A list row whose entry another workstation changed or deleted since the list was read.
const QString kListedChanged =
    QStringLiteral("This entry was changed on another workstation since the list was read. It "
                   "is shown now as stored.");
const QString kListedGone =
    QStringLiteral("This entry was deleted on another workstation since the list was read.");

} // namespace

Entry_Mod1::Entry_Mod1() : Form(QStringLiteral("Entry_Mod1"))
{
    setWindowTitle(QStringLiteral("Apmargin/ Parivardhan/ Sansodhan/ Vilopan Details Form......"));
    setOpenMaximized(true);

    const auto label = [](QWidget *parent, const QString &name, const QString &caption, int x,
                          int y, int w) {
        return forms::krutiLabel(parent, name, caption, {x, y, w, 30});
    };

    // Created in the tab order: the location boxes, the entry boxes, the buttons, the list.
    Frame2 = new forms::Frame(this, QStringLiteral("Frame2"));
    Frame2->setGeometry(10, 6, 1000, 186);
    const auto combo = [](QWidget *parent, const QString &name, int x, int y, int w) {
        return forms::krutiComboBox(parent, name, {x, y, w, 32});
    };
    // The village, centre and station texts run to 100 characters: each has a row of its own.
    label(Frame2, QStringLiteral("Label1"), QStringLiteral("ftyk"), 12, 20, 100);
    Combo1 = combo(Frame2, QStringLiteral("Combo1"), 120, 18, 200);
    label(Frame2, QStringLiteral("Label2"), QStringLiteral("fodkl[k.M+"), 340, 20, 110);
    Combo2 = combo(Frame2, QStringLiteral("Combo2"), 450, 18, 200);
    label(Frame2, QStringLiteral("Label3"), QStringLiteral("xzke iapk;r"), 670, 20, 110);
    Combo3 = combo(Frame2, QStringLiteral("Combo3"), 780, 18, 200);
    label(Frame2, QStringLiteral("Label4"), QStringLiteral("lfEefyr xzke"), 12, 62, 150);
    Combo4 = combo(Frame2, QStringLiteral("Combo4"), 170, 60, 810);
    label(Frame2, QStringLiteral("Label5"), QStringLiteral("ernku dsUnz dk uke"), 12, 104, 150);
    Combo5 = combo(Frame2, QStringLiteral("Combo5"), 170, 102, 810);
    label(Frame2, QStringLiteral("Label6"), QStringLiteral("ernku LFky dk uke"), 12, 146, 150);
    Combo6 = combo(Frame2, QStringLiteral("Combo6"), 170, 144, 810);

    Frame3 = new forms::Frame(this, QStringLiteral("Frame3"));
    Frame3->setGeometry(10, 196, 1000, 150);
    const auto text = [](QWidget *parent, const QString &name, bool kruti, int x, int y, int w) {
        auto *t = new forms::TextBox(parent, name);
        t->setKrutiFont(kruti);
        t->setGeometry(x, y, w, 32);
        return t;
    };
    label(Frame3, QStringLiteral("Label7"), QStringLiteral("dksM- la[;k"), 12, 20, 110);
    Text1 = text(Frame3, QStringLiteral("Text1"), true, 130, 18, 140);
    label(Frame3, QStringLiteral("Label8"), QStringLiteral("vuqØekad"), 290, 20, 90);
    Text2 = text(Frame3, QStringLiteral("Text2"), false, 390, 18, 90);
    label(Frame3, QStringLiteral("Label9"), QStringLiteral("okMZ Ø0 la0"), 500, 20, 100);
    Text3 = text(Frame3, QStringLiteral("Text3"), true, 610, 18, 90);
    label(Frame3, QStringLiteral("Label10"), QStringLiteral("x`g Ø0@ekS0"), 720, 20, 110);
    Text4 = text(Frame3, QStringLiteral("Text4"), true, 840, 18, 140);
    label(Frame3, QStringLiteral("Label11"), QStringLiteral("izdkj"), 12, 62, 110);
    Combo7 = combo(Frame3, QStringLiteral("Combo7"), 130, 60, 250);
    Combo7->setEnabled(false); // the kind is fixed by the menu item
    label(Frame3, QStringLiteral("Label12"), QStringLiteral("ernkrk dk uke"), 400, 62, 120);
    Text5 = text(Frame3, QStringLiteral("Text5"), true, 530, 60, 450);
    label(Frame3, QStringLiteral("Label14"), QStringLiteral("ekrk@firk@ifr dk uke"), 12, 104, 180);
    Text6 = text(Frame3, QStringLiteral("Text6"), true, 200, 102, 330);
    label(Frame3, QStringLiteral("Label15"), QStringLiteral("fyax"), 545, 104, 50);
    Text7 = combo(Frame3, QStringLiteral("Text7"), 600, 102, 100);
    label(Frame3, QStringLiteral("Label16"), QStringLiteral("vk;q"), 715, 104, 50);
    Text8 = text(Frame3, QStringLiteral("Text8"), false, 770, 102, 60);
    forms::storedIn({{Text1, "Voter_list1.cd"},
                     {Text2, "Voter_list1.sno"},
                     {Text3, "Voter_list1.vno"},
                     {Text4, "Voter_list1.add_hno"},
                     {Text5, "Voter_list1.nm"},
                     {Text6, "Voter_list1.fh_nm"},
                     {Text8, "Voter_list1.age"}});
    label(Frame3, QStringLiteral("Label17"), QStringLiteral("o\"kZ"), 845, 104, 40);
    Combo8 = new forms::ComboBox(Frame3, QStringLiteral("Combo8"));
    Combo8->setGeometry(890, 102, 90, 32);

    Frame1 = new forms::Frame(this, QStringLiteral("Frame1"));
    Frame1->setGeometry(10, 350, 560, 56);
    rolls::buttonRow(Frame1, {12, 12, 120, 36}, 136,
                     {{&Command1, QStringLiteral("Command1"), QStringLiteral("bUlVZ")},
                      {&Command8, QStringLiteral("Command8"), QStringLiteral("eksMhQkbZ")},
                      {&Command10, QStringLiteral("Command10"), QStringLiteral("fMyhV")},
                      {&Command25, QStringLiteral("Command25"), QStringLiteral("fDy;j")}});
    Command8->setEnabled(false);
    Frame4 = new forms::Frame(this, QStringLiteral("Frame4"));
    Frame4->setGeometry(580, 350, 150, 56);
    Command9 = forms::krutiButton(Frame4, QStringLiteral("Command9"), QStringLiteral("Dykst"),
                                  {14, 12, 120, 36});

    ls1 = new forms::ListView(this, QStringLiteral("ls1"));
    ls1->setGeometry(10, 414, 1000, 220);
    ls1->setCheckBoxes(true);
    ls1->setColumns(
        {QStringLiteral("dksM- la[;k"), QStringLiteral("vuqØekad"), QStringLiteral("okMZ Ø0 la0"),
         QStringLiteral("irk ¼x`g Ø0@ekS0 ;fn dksbZ gks½"), QStringLiteral("ernkrk dk uke"),
         QStringLiteral("ekrk@firk@ifr dk uke"), QStringLiteral("fyax"),
         QStringLiteral("vk;q 1 tuojh 2005 dks"), QStringLiteral("o\"kZ")},
        {120, 70, 80, 150, 190, 190, 60, 90, 60});
    for (int c = 0; c < 9; ++c)
        ls1->setColumnKruti(c, true);
    rolls::fitColumnsToHeaders(ls1);
    Label13 = label(this, QStringLiteral("Label13"), QStringLiteral("vfUre Øekad"), 10, 640, 140);
    Label20 = new forms::Label(this, QStringLiteral("Label20"));
    Label20->setKrutiFont(true); // the size of the caption beside it
    Label20->setGeometry(160, 640, 120, 30);

    // Enter in a location box moves to the next; from the station box to the list, which leaves
    // the station box and so chooses the place.
    forms::enterChain({Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, ls1});
    rolls::closingQuotesOnLeave({Text5, Text6}); // Text5_LostFocus, Text6_LostFocus
}

void Entry_Mod1::Form_Load()
{
    // The kind is taken when the window loads; a revision item of another kind closes the window
    // and opens it afresh (registerWindows), so the kind box, the list and the saves always
    // follow the item that showed the window.
    m_kind = rolls::revisionKind(shell::rev_type_gram).value_or(rolls::RevisionKind{});

    forms::guard([] { shell::connect(); });
    forms::refillCombo(Combo1, QStringLiteral("The districts"), geography::districtNames);
    Frame1->setEnabled(false);
    Frame2->setEnabled(true);
    Frame3->setEnabled(false);
    Text7->clear();
    Text7->addItem(QStringLiteral("L=h"));
    Text7->addItem(QStringLiteral("iq0"));
    Combo7->setText(m_kind.name);
    Combo8->clear();
    for (int year = 2004; year <= 2020; ++year)
        Combo8->addItem(QString::number(year));
    st().yearBeforeLoad.reset();
    Combo8->setText(QStringLiteral("2006"));
}

void Entry_Mod1::Form_Activate()
{
    // With the location boxes disabled (a row loaded for change) the focus goes to the row.
    if (Combo1->isEnabled())
        Combo1->setFocus();
    else
        Text2->setFocus();
}

void Entry_Mod1::Form_Unload(int &)
{
    shell::first_show();
}

// Each location box refills itself when it gains the focus. A name that matches nothing leaves
// the boxes below it empty (and forgets the code found before, so no list of another unit shows).
void Entry_Mod1::Combo2_GotFocus()
{
    refillBlocks(Combo1, Combo2, st().dist_code, geography::blockNames);
}

void Entry_Mod1::Combo3_GotFocus()
{
    refillGrampans(Combo2, Combo3, st().dist_code, st().block_code, geography::grampanNames);
}

PlaceNames Entry_Mod1::chosenNames() const
{
    return {Combo1->text(), Combo2->text(), Combo3->text(),
            Combo4->text(), Combo5->text(), Combo6->text()};
}

// The villages, centres and stations are those of the chosen district, block and gram
// panchayat: a name that places of another block also carry does not bring in their entries.
void Entry_Mod1::Combo4_GotFocus()
{
    forms::refillCombo(Combo4, QStringLiteral("The villages of the gram panchayat"),
                       [this] { return villageNames(chosenNames()); });
}

void Entry_Mod1::Combo5_GotFocus()
{
    forms::refillCombo(Combo5, QStringLiteral("The polling centres of the village"),
                       [this] { return centreNames(chosenNames()); });
}

void Entry_Mod1::Combo6_GotFocus()
{
    if (focusGivenBack(Combo6))
        return; // after a failed read: the stations listed stay
    forms::refillCombo(Combo6, QStringLiteral("The polling stations of the centre"),
                       [this] { return stationNames(chosenNames()); });
}

// Leaving the station box chooses the place: its code keys the list and fills the code box. A
// place that could not be read shows nothing (no code, no entries) and the focus goes back to
// the station box: leaving it again reads it again.
void Entry_Mod1::Combo6_LostFocus()
{
    std::optional<QString> cd;
    const bool read = forms::readOrTell(QStringLiteral("The polling place of the station"),
                                        [&] { cd = stationCode(chosenNames()); });
    st().chosenCode = cd.value_or(QString());
    if (read && !cd && !Combo6->text().trimmed().isEmpty())
        forms::MsgBox(kNoStation);
    // With no code chosen nothing is read; a place whose entries could not be read is shown as
    // one that could not be read.
    if (!clear() || !read)
        return closePlace();
    Frame3->setEnabled(true);
    Frame2->setEnabled(true);
    Frame1->setEnabled(true);
    Text1->setText(st().chosenCode);
    Text2->setFocus();
}

void Entry_Mod1::closePlace()
{
    st().chosenCode.clear();
    Frame3->setEnabled(false);
    Frame2->setEnabled(true);
    Frame1->setEnabled(false);
    Text1->setText(QString());
    focusBack(Combo6);
}

void Entry_Mod1::setLocationEnabled(bool on)
{
    for (forms::ComboBox *box : {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6})
        box->setEnabled(on);
}

// A list that cannot be read is told and stays empty, without a last serial.
bool Entry_Mod1::clear()
{
    forgetLoaded(); // nothing stays loaded under emptied boxes
    for (forms::TextBox *box : {Text1, Text2, Text3, Text4, Text5, Text6, Text8})
        box->setText(QString());
    Text7->setText(QString());
    Combo7->setText(m_kind.name);
    setLocationEnabled(true);
    ls1->clear();
    Label20->setCaption(QString());
    const QString cd = st().chosenCode;
    if (cd.isEmpty())
        return true; // no place chosen: nothing to list
    std::optional<qint64> last;
    if (!forms::readOrTell(QStringLiteral("The entries of the polling place"), [&] {
            ls1->setRows(rolls::revisionEntries(cd, m_kind.letter));
            last = rolls::lastRevisionSerial(cd, ls1->rowCount() > 0);
        })) {
        ls1->clear();
        return false;
    }
    Label20->setCaption(last ? QString::number(*last) : QString());
    return true;
}

std::optional<rolls::RevisionEntry> Entry_Mod1::boxEntry()
{
    rolls::RevisionEntry e;
    e.cd = Text1->text();
    const std::optional<int> sno = typedSerial();
    if (!sno)
        return std::nullopt;
    e.sno = *sno;
    e.vno = Text3->text();
    e.add_hno = Text4->text();
    e.nm = Text5->text();
    e.fh_nm = Text6->text();
    e.sex = Text7->text();
    const std::optional<int> age = rolls::numberIn(Text8, rolls::kAgeBox, rolls::kMinAge,
                                                   rolls::kMaxAge, rolls::kAgeOutOfRange);
    if (!age)
        return std::nullopt;
    e.age = *age;
    return e;
}

// An empty serial box is refused, never taken as serial 0.
std::optional<int> Entry_Mod1::typedSerial()
{
    if (!rolls::serialGiven(Text2)) {
        rolls::refuse(rolls::kSerialBlank, Text2);
        return std::nullopt;
    }
    return rolls::numberIn(Text2, rolls::kSerialBox, rolls::kMinSerial, rolls::kMaxSerial,
                           rolls::kSerialOutOfRange);
}

// Insert: the entry (and on the place's first entry its copy in ele_loc1) in one transaction.
// An entry needs a place code: one without would belong to no place.
void Entry_Mod1::Command1_Click()
{
    if (m_kind.letter.isEmpty()) {
        forms::MsgBox(rolls::kRevisionNoKind);
        return;
    }
    if (Text1->text().trimmed().isEmpty()) {
        forms::MsgBox(kCodeBlank);
        Text1->setFocus();
        return;
    }
    const std::optional<rolls::RevisionEntry> e = boxEntry();
    if (!e)
        return;
    const std::optional<int> yr = rolls::yearNumber(Combo8->text());
    if (!yr)
        return rolls::refuse(rolls::kYearNotANumber, Combo8);
    const rolls::RevisionPlace place{Combo1->text(), Combo2->text(), Combo3->text(),
                                     Combo4->text(), Combo5->text(), Combo6->text()};
    rolls::insertRevisionEntry(*e, m_kind, *yr, place);
    entriesStored();
    const forms::AfterSave saved(rolls::kVoterSaved);
    if (!clear())
        return closePlace();
    Text1->setText(e->cd);
    Text2->setFocus(); // the code stays: the next entry starts at its serial
}

// With nothing loaded the change button waits for the next double-click (pressed for another
// entry, it would rewrite the one loaded before), and the code and year boxes are open for an
// insert.
void Entry_Mod1::forgetLoaded()
{
    st().loaded.reset();
    Command8->setEnabled(false);
    Text1->setEnabled(true);
    Combo8->setEnabled(true);
    if (st().yearBeforeLoad) {
        Combo8->setText(*st().yearBeforeLoad);
        st().yearBeforeLoad.reset();
    }
}

void Entry_Mod1::load(const rolls::ListedEntry &e)
{
    st().loaded = e;
    Frame1->setEnabled(true);
    Command10->setEnabled(true);
    Command8->setEnabled(true);
    setLocationEnabled(false);
    const QStringList cells = rolls::listCells(e);
    const QList<forms::TextBox *> boxes{Text1, Text2, Text3, Text4, Text5, Text6};
    for (int c = 0; c < boxes.size(); ++c)
        boxes[c]->setText(cells.value(c));
    Text7->setText(cells.value(6));
    Text8->setText(cells.value(7));
    Text1->setEnabled(false);
    if (!st().yearBeforeLoad)
        st().yearBeforeLoad = Combo8->text();
    Combo8->setText(cells.value(8));
    Combo8->setEnabled(false);
}

// The row double-clicked is the entry loaded: the one of its place, serial, particulars, kind
// and year, whatever else is stored at its serial.
void Entry_Mod1::ls1_DblClick()
{
    forgetLoaded();
    for (forms::TextBox *box : {Text1, Text2, Text3, Text4, Text5, Text6, Text8})
        box->setText(QString());
    Text7->setText(QString());

    if (!rolls::atMostOneTicked(ls1))
        return;
    const int row = ls1->selectedRow();
    if (row < 0)
        return;
    QStringList cells;
    for (int c = 0; c < 9; ++c)
        cells << ls1->cell(row, c);
    if (forms::MsgBox(QStringLiteral("Do you want to modify the record of No.=") + cells.at(1),
                      forms::vbOKCancel, kModifyTitle) != forms::vbOK)
        return;
    // An entry that could not be read is not loaded: Change would write the boxes over it.
    rolls::EntryNow found;
    if (!forms::readOrTell(QStringLiteral("The entry"), [&] {
            found = rolls::storedAsListed(rolls::listedEntry(cells, m_kind.letter));
        }))
        return;
    if (found.found == rolls::SinceRead::AsRead)
        return load(*found.now);
    // Changed or gone since the list was read: the list as stored now.
    const bool listed = clear();
    if (listed && found.now)
        load(*found.now);
    forms::MsgBox(found.found == rolls::SinceRead::Gone ? kListedGone : kListedChanged);
    if (!listed)
        closePlace();
}

// Change: rewrites the loaded entry alone, where it still stands as it was read; its place, kind
// and year stay.
void Entry_Mod1::Command8_Click()
{
    if (!st().loaded)
        return;
    std::optional<rolls::RevisionEntry> e = boxEntry();
    if (!e)
        return;
    e->cd = st().loaded->entry.cd;
    const rolls::EntryNow done = rolls::changeListedEntry(*st().loaded, *e);
    if (done.found != rolls::SinceRead::AsRead)
        return refuseSinceRead(done);
    forms::MsgBox(QStringLiteral("Record Update"));
    forgetLoaded();
    entriesStored();
    const forms::AfterSave saved(rolls::kChangeSaved);
    nextEntry();
}

void Entry_Mod1::refuseSinceRead(const rolls::EntryNow &found)
{
    const bool listed = clear();
    if (listed && found.now)
        load(*found.now);
    forms::MsgBox(rolls::sinceReadRefusal(found.found));
    if (!listed)
        return closePlace();
    if (st().loaded)
        Text2->setFocus();
    else
        Text1->setFocus();
}

// Delete: the loaded entry alone, where it still stands as it was read; with none loaded, the
// entries of the window's kind at the place in the code box with the serial in the serial box
// (those its list shows, never an entry of another kind).
void Entry_Mod1::Command10_Click()
{
    if (const std::optional<rolls::ListedEntry> loaded = st().loaded) {
        if (forms::MsgBox(QStringLiteral("Do you want to delete the Sno ") +
                              QString::number(loaded->entry.sno),
                          forms::vbOKCancel) != forms::vbOK)
            return;
        const rolls::EntryNow done = rolls::deleteListedEntry(*loaded);
        if (done.found != rolls::SinceRead::AsRead)
            return refuseSinceRead(done);
    } else {
        const QString cd = Text1->text();
        const std::optional<int> sno = typedSerial();
        if (!sno)
            return;
        if (forms::MsgBox(QStringLiteral("Do you want to delete the Sno ") + QString::number(*sno),
                          forms::vbOKCancel) != forms::vbOK)
            return;
        if (rolls::deleteKindEntries(cd, *sno, m_kind.letter) == 0) {
            forms::MsgBox(kNotDeleted);
            return;
        }
    }
    forms::MsgBox(QStringLiteral("Record Deleted"));
    entriesStored();
    const forms::AfterSave deleted(rolls::kVoterDeleted);
    nextEntry();
}

void Entry_Mod1::Command25_Click()
{
    nextEntry();
}

void Entry_Mod1::nextEntry()
{
    if (!clear())
        return closePlace();
    Text1->setFocus();
}

void Entry_Mod1::Command9_Click()
{
    unload();
    shell::first_show();
}

} // namespace rural_roll
