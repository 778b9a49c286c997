#include "geography/entry_nigam.h"

#include "geography/geolists.h"
#include "geography/locationcodes.h"
#include "geography/lookups.h"
#include "geography/nigamplaces.h"
#include "geography/placeform.h"
#include "platform/db/dberror.h"
#include "platform/forms/scaffold.h"
#include "platform/forms/storedcolumns.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace geography {

namespace {

const QString kPlaceColumns = QStringLiteral(
    "cd, dist, tah, nnm, bno, vno, poll_statnmcd, poll_placenmcd FROM ele_loc_nigam");

QString pickBodyMessage()
{
    return QStringLiteral("Pick the district, the tahsil and then the urban body from their "
                          "lists: the location code is formed when the body is picked.");
}

} // namespace

Entry_nigam::Entry_nigam() : PlaceWindow(QStringLiteral("Entry_nigam"))
{
    setWindowTitle(QStringLiteral("Polling Station & Place Details..."));
    setOpenMaximized(true);

    fmMain = forms::contentFrame(this, 800, 640);

    const auto title = [this](const QString &name, const QString &caption, int x, int y, int w) {
        return forms::krutiHeading(fmMain, name, caption, 16, {x, y, w, 34});
    };
    Label8 =
        title(QStringLiteral("Label8"), QStringLiteral("uxj fudk; fuokZpd ukekoyh"), 120, 4, 440);
    Label10 =
        title(QStringLiteral("Label10"), QStringLiteral("uxj fudk; fuokZpd ukekoyh"), 120, 4, 440);
    Label10->setVisible(false); // the second title lies under the first
    Label11 = title(QStringLiteral("Label11"), QStringLiteral("2007"), 560, 4, 100);
    Label12 = title(QStringLiteral("Label12"), QStringLiteral("2007"), 560, 4, 100);
    Label12->setVisible(false);

    const auto label = [this](const QString &name, const QString &caption, int x, int y) {
        return forms::krutiLabel(fmMain, name, caption, {x, y, 240, 30});
    };
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("ftyk"), 20, 48);
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("rglhy"), 20, 86);
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("uxj fuxe@fudk; dk uke"), 20, 124);
    Label5 = label(QStringLiteral("Label5"), QStringLiteral("dksM- la[;k"), 20, 162);
    Label4 = label(QStringLiteral("Label4"), QStringLiteral("okMZ la0"), 20, 200);
    Label6 = label(QStringLiteral("Label6"), QStringLiteral("Hkkx la0"), 410, 200);
    Label7 =
        label(QStringLiteral("Label7"), QStringLiteral("ernku dsUnz dk uke o dze la[;k"), 20, 238);
    Label9 =
        label(QStringLiteral("Label9"), QStringLiteral("ernku LFky dk uke o dze la[;k"), 20, 276);
    Label6->setGeometry(410, 200, 140, 30);

    // Created in the tab order: Combo1, Combo2, Combo3, Text5, Text4, Text1, Text2, Text3.
    Combo1 = forms::krutiComboBox(fmMain, QStringLiteral("Combo1"), {270, 46, 500, 32});
    Combo2 = forms::krutiComboBox(fmMain, QStringLiteral("Combo2"), {270, 84, 500, 32});
    Combo3 = forms::krutiComboBox(fmMain, QStringLiteral("Combo3"), {270, 122, 500, 32});
    const auto text = [this](const QString &name, int x, int y, int w, int maxLength) {
        forms::TextBox *t = forms::krutiTextBox(fmMain, name, {x, y, w, 32});
        t->setMaxLength(maxLength);
        return t;
    };
    // Like every box the code box draws in the Hindi font: 05@02@u1001 shows as 05/02/न1001.
    Text5 = text(QStringLiteral("Text5"), 270, 160, 200, 0);
    Text5->setEnabled(false);
    Text4 = text(QStringLiteral("Text4"), 270, 198, 120, 10);
    Text1 = text(QStringLiteral("Text1"), 560, 198, 210, 10);
    Text2 = text(QStringLiteral("Text2"), 270, 236, 500, 100);
    Text3 = text(QStringLiteral("Text3"), 270, 274, 500, 100);
    forms::storedIn({{Text5, "ele_loc_nigam.cd"},
                     {Text4, "ele_loc_nigam.vno"},
                     {Text1, "ele_loc_nigam.bno"},
                     {Text2, "ele_loc_nigam.poll_statnmcd"},
                     {Text3, "ele_loc_nigam.poll_placenmcd"}});

    Frame1 = forms::frameAt(fmMain, QStringLiteral("Frame1"), {20, 316, 760, 64});
    makeButtons({20, 16, 110, 36}, 123);
    Command9 = forms::krutiButton(Frame1, QStringLiteral("Command9"), QStringLiteral("Dykst"),
                                  {635, 16, 110, 36});
    Command7->setEnabled(false);
    Command8->setEnabled(false);

    ls1 = forms::krutiList(
        fmMain, QStringLiteral("ls1"), {20, 390, 760, 240},
        {QStringLiteral("dksM- la[;k"), QStringLiteral("ftyk"), QStringLiteral("rglhy"),
         QStringLiteral("fudk; dk uke"), QStringLiteral("Hkkx la0"), QStringLiteral("okMZ la0"),
         QStringLiteral("ernku dsUnz dk uke"), QStringLiteral("ernku LFky dk uke")},
        {110, 110, 120, 200, 60, 60, 200, 200});

    forms::enterChain({Combo1, Combo2, Combo3}, [this] { Text4->setFocus(Qt::TabFocusReason); });
    forms::enterChain({Text1, Text2, Text3}, [this] {
        Frame1->setEnabled(true);
        Command6->setFocus(Qt::TabFocusReason);
    });

    // A window opened afresh shows no place: none is chosen and no code is formed for it.
    st().chosen.clear();
    st().chosenRow.clear();
    st().formed.reset();
}

// Fills the district list (Clear too). The place list is filled only after a save, a delete or
// a change.
void Entry_nigam::Form_Load()
{
    forms::guard([] { shell::connect(); });
    forms::refillCombo(Combo1, QStringLiteral("The districts"), districtNames);
    Frame1->setEnabled(true);
}

// An activation puts the clerk in the district box and empties nothing: a new place's typing
// stays as a loaded place does.
void Entry_nigam::Form_Activate()
{
    Combo1->setFocus();
}

void Entry_nigam::clear1()
{
    Combo1->setFocus();
    // The lists keep their items; no item stays chosen, so picking the same name again is a
    // fresh pick.
    for (forms::ComboBox *c : {Combo1, Combo2, Combo3}) {
        const QSignalBlocker quiet(c);
        c->setCurrentIndex(-1);
        c->setText(QString());
    }
    for (forms::TextBox *t : {Text5, Text1, Text2, Text3, Text4})
        t->setText(QString());
    st().formed.reset(); // no code stands for empty boxes
    // Nor a chosen row: Delete and Modify must not act on a place the boxes no longer show.
    st().chosen.clear();
}

void Entry_nigam::clear()
{
    listPlaces(QStringLiteral("SELECT ") + kPlaceColumns + QStringLiteral(" ORDER BY cd DESC"));
}

void Entry_nigam::Combo1_Click()
{
    st().dist_code = districtCode(Combo1->text());
    forms::fillCombo(Combo2, st().dist_code ? urbanTahsilNames(*st().dist_code) : QStringList());
}

void Entry_nigam::Combo2_Click()
{
    Combo3->clear();
    st().tah_code = 0;
    if (!st().dist_code)
        return;
    st().tah_code = urbanTahsilCode(*st().dist_code, Combo2->text()).value_or(0);
    forms::fillCombo(Combo3, urbanBodyNames(*st().dist_code, st().tah_code));
}

// Forms the code from the district and tahsil the boxes name, so that the code's prefix and the
// names stored with the place always agree.
void Entry_nigam::Combo3_Click()
{
    Text5->setText(QString());
    st().formed.reset();
    const std::optional<int> dcd = districtCode(Combo1->text());
    const std::optional<int> tcd = dcd ? urbanTahsilCode(*dcd, Combo2->text()) : std::nullopt;
    if (!tcd || !urbanBodyNames(*dcd, *tcd).contains(Combo3->text())) {
        forms::MsgBox(pickBodyMessage());
        return;
    }
    st().formed = State::Formed{Combo1->text(), Combo2->text(), Combo3->text(), *dcd, *tcd};
    const QString code = nextUrbanCode(*dcd, *tcd); // says so when 9999 is taken
    st().number = code.right(4);
    Text5->setText(code);
}

void Entry_nigam::Text3_LostFocus()
{
    shell::openingQuotesIn(Text3);
}

bool Entry_nigam::formedForBoxes() const
{
    const auto &f = st().formed;
    return f && f->dist == Combo1->text() && f->tah == Combo2->text() && f->nnm == Combo3->text();
}

// The ward number column takes whole numbers only.
std::optional<int> Entry_nigam::checkedWard()
{
    const std::optional<int> ward = wardNumber(Text4->text());
    if (!ward) {
        forms::MsgBox(isWholeNumberText(Text4->text())
                          ? QStringLiteral("Word No: ") + wardRefusal(Text4->text()) + u'.'
                          : QStringLiteral("Word No must be a whole number: \"%1\" is not one.")
                                .arg(Text4->text()));
        Text4->setFocus();
    }
    return ward;
}

// The code in the code box is free at this moment (or is keep, the place's own code). A code
// another place has taken since the body was picked is formed afresh and the user is told;
// false when no code can be formed.
bool Entry_nigam::ensureFreeCode(const QString &keep)
{
    const QString code = Text5->text();
    if (!code.isEmpty() && (code == keep || !urbanCodeExists(code)))
        return true;
    QString fresh;
    try {
        fresh = nextUrbanCode(st().formed->dcd, st().formed->tcd);
    } catch (const db::Error &e) {
        Text5->setText(QString());
        forms::MsgBox(e.message());
        return false;
    }
    st().number = fresh.right(4);
    Text5->setText(fresh);
    if (!code.isEmpty())
        forms::MsgBox(QStringLiteral("Location code %1 has been given to another place since the "
                                     "body was picked. This place gets the new code %2.")
                          .arg(code, fresh));
    return true;
}

void Entry_nigam::Command6_Click()
{
    save();
}

bool Entry_nigam::boxesFilled()
{
    return noneBlank({{Combo1, QStringLiteral("Zila Can't be blank")},
                      {Combo2, QStringLiteral("Tashil Can't be blank")},
                      {Combo3, QStringLiteral("nagar Nikaya Can't be blank")},
                      {Text4, QStringLiteral("Word No Can't be blank")},
                      {Text1, QStringLiteral("Bhaga No Can't be blank")},
                      {Text2, QStringLiteral("Polling center Can't be blank")},
                      {Text3, QStringLiteral("Polling Station Can't be blank")}});
}

// The place as the boxes give it, with the checked ward number.
UrbanPlace Entry_nigam::placeInBoxes(int ward) const
{
    return {Combo1->text(), Combo2->text(), Combo3->text(), Text5->text(),
            Text1->text(),  ward,           Text2->text(),  Text3->text()};
}

// The checks Save and Modify run first: the free-text boxes filtered, none blank, a whole ward
// number (which it gives).
std::optional<int> Entry_nigam::checkedEntry()
{
    for (forms::TextBox *t : {Text1, Text2, Text3})
        shell::openingQuotesIn(t);
    if (!boxesFilled())
        return std::nullopt;
    return checkedWard();
}

// A code formed for the boxes as they stand and free (or keep, the place's own code).
bool Entry_nigam::codeReady(const QString &keep)
{
    if (!formedForBoxes()) {
        forms::MsgBox(pickBodyMessage());
        Combo3->setFocus();
        return false;
    }
    return ensureFreeCode(keep);
}

void Entry_nigam::save()
{
    const std::optional<int> ward = checkedEntry();
    if (!ward || !codeReady())
        return;
    // A code stored by another workstation since it was found free is formed afresh and told
    // as the check above tells it; the clerk saves again.
    if (!shell::storedUnlessTaken([&] { insertUrbanPlace(placeInBoxes(*ward)); },
                                  [this] { ensureFreeCode(); }))
        return;
    forms::MsgBox(QStringLiteral("RECORD SAVED"));
    clear1();
    clear();
}

void Entry_nigam::ls1_DblClick()
{
    if (!chooseRow(st().chosen))
        return;
    std::optional<QVariantList> place;
    if (!readChosenRow(st().chosen, [&place] { place = urbanPlaceRow(st().chosen); }))
        return;
    if (!place) {
        forms::MsgBox(QStringLiteral("No place has the code %1 any more: it has been deleted or "
                                     "changed since the list was filled.")
                          .arg(st().chosen));
        st().chosen.clear();
        return;
    }
    setRowMode(true);
    Frame1->setEnabled(true);
    showPlace(*place);
}

void Entry_nigam::showPlace(const QVariantList &row)
{
    st().chosenRow = row;
    const auto text = [&row](int c) { return row.value(c).toString(); };
    Combo1->setText(text(0));
    Combo2->setText(text(1));
    Combo3->setText(text(2));
    Text5->setText(text(3));
    Text1->setText(text(4));
    Text4->setText(text(5));
    Text2->setText(text(6));
    Text3->setText(text(7));
}

void Entry_nigam::placeNow(const QList<QVariantList> &rows, forms::CommandButton *used)
{
    if (!rows.isEmpty())
        return showPlace(rows.first());
    used->setEnabled(false);
    clear1();
    clear();
}

void Entry_nigam::Command7_Click()
{
    remove();
}

void Entry_nigam::remove()
{
    if (!requireChosenRow(st().chosen))
        return;
    int rows = 0;
    if (!shell::changeAsRead([&rows] { rows = deleteUrbanPlace(st().chosenRow); },
                             [this](const QList<QVariantList> &now) { placeNow(now, Command7); }))
        return;
    written(rows, QStringLiteral("deleted"), QStringLiteral("Record Successfully Deleted"),
            Command7);
}

// After a delete or a change of the chosen place: says whether a place was found (rows is the
// number written), turns the button used off and empties the boxes (forgetting the chosen row).
void Entry_nigam::written(int rows, const QString &nothingDone, const QString &done,
                          forms::CommandButton *used)
{
    forms::MsgBox(rows == 0 ? QStringLiteral("No place has the code %1: nothing was %2.")
                                  .arg(st().chosen, nothingDone)
                            : done);
    used->setEnabled(false);
    clear1();
    clear();
}

void Entry_nigam::Command8_Click()
{
    modify();
}

// Writes the boxes over the chosen place, with the same checks as a save. The place keeps its
// code unless a body was picked after the row was loaded: then it moves to the newly formed one.
void Entry_nigam::modify()
{
    if (!requireChosenRow(st().chosen))
        return;
    const std::optional<int> ward = checkedEntry();
    if (!ward)
        return;
    if (Text5->text() != st().chosen && !codeReady(st().chosen))
        return;
    int rows = 0;
    bool changed = false;
    if (!shell::storedUnlessTaken(
            [&] {
                changed = shell::changeAsRead(
                    [&] { rows = updateUrbanPlace(st().chosenRow, placeInBoxes(*ward)); },
                    [this](const QList<QVariantList> &now) { placeNow(now, Command8); });
            },
            [this] { ensureFreeCode(st().chosen); }) ||
        !changed)
        return;
    written(rows, QStringLiteral("changed"), QStringLiteral("Record is Modify Successfully"),
            Command8);
}

void Entry_nigam::Command10_Click() {}

void Entry_nigam::Command25_Click()
{
    Form_Load();
}

} // namespace geography
