#include "geography/entry.h"

#include "geography/locationcodes.h"
#include "geography/lookups.h"
#include "geography/placeform.h"
#include "geography/ruralplaces.h"
#include "platform/forms/scaffold.h"
#include "platform/forms/storedcolumns.h"
#include "shell/globals.h"
#include "shell/helpers.h"
#include "shell/registry.h"

namespace geography {

namespace {
const QString kCodeExists = QStringLiteral("CODE NUMBER ALLREADY EXIST");
// A chosen place that was deleted or recoded since the list was filled.
QString noLongerStored()
{
    return QStringLiteral("This polling place is no longer stored.");
}
// A code that is only the prefix D@T@: no place's own code.
QString codeOnlyPrefix(const QString &code)
{
    return QStringLiteral("Code No is only the prefix %1: type the polling place's own number "
                          "after it. Nothing was saved.")
        .arg(code.trimmed());
}
} // namespace

Entry::Entry() : PlaceWindow(QStringLiteral("Entry"))
{
    setWindowTitle(QStringLiteral("Polling Station & Place Details..."));
    setOpenMaximized(true);

    fmMain = forms::contentFrame(this, 900, 640);

    const QString title = QStringLiteral("f=Lrjh; iapk;r fuokZpd ukekoyh");
    Label8 = forms::krutiHeading(fmMain, QStringLiteral("Label8"), title, 18, {20, 4, 860, 36});
    Label10 = forms::krutiHeading(fmMain, QStringLiteral("Label10"), title, 18, {20, 4, 860, 36});
    Label10->setVisible(false); // the second title lies under the first

    const auto label = [this](const QString &name, const QString &caption, int y) {
        return forms::krutiLabel(fmMain, name, caption, {20, y, 260, 30});
    };
    label(QStringLiteral("Label1"), QStringLiteral("ftyk"), 50);
    label(QStringLiteral("Label2"), QStringLiteral("fodkl[k.M+"), 88);
    label(QStringLiteral("Label3"), QStringLiteral("xzke iapk;r"), 126);
    label(QStringLiteral("Label4"), QStringLiteral("dksM- la[;k"), 164);
    label(QStringLiteral("Label5"), QStringLiteral("lfEefyr xzke"), 202);
    label(QStringLiteral("Label6"), QStringLiteral("ernku dsUnz dk dzekWd o uke "), 266);
    label(QStringLiteral("Label7"), QStringLiteral("ernku LFky dk dzekWd o uke "), 304);

    // Created in the Enter-chain and tab order.
    Combo1 = forms::krutiComboBox(fmMain, QStringLiteral("Combo1"), {290, 48, 420, 32});
    Combo2 = forms::krutiComboBox(fmMain, QStringLiteral("Combo2"), {290, 86, 420, 32});
    Combo3 = forms::krutiComboBox(fmMain, QStringLiteral("Combo3"), {290, 124, 420, 32});
    meb1 = new forms::MaskEdBox(fmMain, QStringLiteral("meb1"), 12);
    meb1->setKrutiFont(true);
    meb1->setGeometry(290, 162, 200, 32);
    Text1 = forms::krutiTextBox(fmMain, QStringLiteral("Text1"), {290, 200, 560, 56});
    Text1->setMultiLine(true);
    Text1->setMaxLength(100);
    Text2 = forms::krutiTextBox(fmMain, QStringLiteral("Text2"), {290, 264, 560, 32});
    Text2->setMaxLength(100);
    Text3 = forms::krutiTextBox(fmMain, QStringLiteral("Text3"), {290, 302, 560, 32});
    Text3->setMaxLength(100);
    forms::storedIn({{meb1, "ele_loc.cd"},
                     {Text1, "ele_loc.inc_gram"},
                     {Text2, "ele_loc.poll_statnmcd"},
                     {Text3, "ele_loc.poll_placenmcd"}});
    forms::nameInMessages(meb1, kCodeBox);

    Frame1 = forms::frameAt(fmMain, QStringLiteral("Frame1"), {20, 342, 700, 56});
    makeButtons({12, 12, 120, 36}, 136);
    Frame3 = forms::frameAt(fmMain, QStringLiteral("Frame3"), {730, 342, 150, 56});
    Command9 = forms::krutiButton(Frame3, QStringLiteral("Command9"), QStringLiteral("Dykst"),
                                  {14, 12, 120, 36});

    ls1 = forms::krutiList(fmMain, QStringLiteral("ls1"), {20, 408, 860, 222},
                           {QStringLiteral("dksM- la[;k"), QStringLiteral("ftyk"),
                            QStringLiteral("fodkl[k.M+"), QStringLiteral("xzke iapk;r"),
                            QStringLiteral("lfEefyr xzke"), QStringLiteral("ernku dsUnz dk uke"),
                            QStringLiteral("ernku LFky dk uke")},
                           {110, 110, 120, 130, 160, 200, 200});

    forms::enterChain({Combo1, Combo2, Combo3, meb1, Text1, Text2, Text3}, [this] {
        Frame1->setEnabled(true);
        Command6->setFocus();
    });
}

void Entry::Form_Load()
{
    forms::guard([] { shell::connect(); });
    clear1();
    forms::refillCombo(Combo1, QStringLiteral("The districts"), districtNames);
    Frame1->setEnabled(false);
}

void Entry::Form_Activate()
{
    Combo1->setFocus();
    clear();
}

void Entry::clear()
{
    listPlaces(QStringLiteral("SELECT cd, dist, tah, grampan, inc_gram, poll_statnmcd, "
                              "poll_placenmcd FROM ele_loc ORDER BY cd DESC"));
}

// The clerk starts again in the district box: a save, a deletion, a change and Clear end here
// (or in the load, which calls this) and take the button used away.
void Entry::clear1()
{
    Combo1->setFocus();
    Combo2->clear();
    Combo3->clear();
    for (forms::TextBox *box : {static_cast<forms::TextBox *>(meb1), Text1, Text2, Text3})
        box->setText(QString());
}

void Entry::Combo1_Click()
{
    Combo2->clear();
    if (const std::optional<int> dcd = districtCode(Combo1->text())) {
        st().dist_code = dcd;
        forms::fillCombo(Combo2, blockNames(*dcd));
    }
}

void Entry::Combo2_Click()
{
    Combo3->clear();
    if (!st().dist_code)
        return;
    if (const std::optional<int> tcd = blockCode(*st().dist_code, Combo2->text())) {
        st().block_code = *tcd;
        forms::fillCombo(Combo3, grampanNames(*st().dist_code, *tcd));
    }
}

// The prefix is the start of the code: the clerk types the place's own number after it, and
// whatever brings the clerk into the code box keeps it.
void Entry::Combo3_LostFocus()
{
    const QString prefix = ruralCodePrefix(st().dist_code, st().block_code);
    meb1->setText(prefix);
    meb1->setKeptStart(prefix);
}

void Entry::Text3_LostFocus()
{
    shell::openingQuotesIn(Text3);
    Frame1->setEnabled(true);
}

QStringList Entry::boxTexts() const
{
    return {meb1->text(),  Combo1->text(), Combo2->text(), Combo3->text(),
            Text1->text(), Text2->text(),  Text3->text()};
}

// The code box is checked in its turn: not blank, and not only the prefix the window writes.
bool Entry::boxesFilled()
{
    if (!noneBlank({{Combo1, QStringLiteral("Zila Can't be blank")},
                    {Combo2, QStringLiteral("Vikaskhand Can't be blank")},
                    {Combo3, QStringLiteral("Garam Panchayat Can't be blank")},
                    {meb1, QStringLiteral("Code No Can't be blank")}}))
        return false;
    if (onlyCodePrefix(meb1->text())) {
        forms::MsgBox(codeOnlyPrefix(meb1->text()));
        meb1->setFocus();
        return false;
    }
    return noneBlank({{Text1, QStringLiteral("Samilit Gram Can't be blank")},
                      {Text2, QStringLiteral("Polling Center Can't be blank")},
                      {Text3, QStringLiteral("Polling Station Can't be blank")}});
}

// The code in the code box is another place's: told, and the clerk is put in the code box.
void Entry::codeTaken()
{
    forms::MsgBox(kCodeExists);
    meb1->setFocus();
}

void Entry::Command6_Click()
{
    if (!boxesFilled())
        return;
    if (ruralCodeExists(meb1->text()))
        return codeTaken();
    if (!shell::storedUnlessTaken([this] { insertRuralPlace(boxTexts()); },
                                  [this] { codeTaken(); }))
        return;
    forms::MsgBox(QStringLiteral("RECORD SAVED"));
    clear();
    Form_Load();
}

void Entry::ls1_DblClick()
{
    if (!chooseRow(st().chosen))
        return;
    std::optional<QVariantList> place;
    if (!readChosenRow(st().chosen, [&place] { place = ruralPlaceRow(st().chosen); }))
        return;
    setRowMode(true);
    Frame1->setEnabled(true);
    if (!place) {
        // Deleted or recoded since the list was filled (another window or user).
        st().chosen.clear();
        forms::MsgBox(noLongerStored());
        clear();
        return;
    }
    showPlace(*place);
}

void Entry::showPlace(const QVariantList &row)
{
    st().chosenRow = row;
    const auto text = [&row](int c) { return row.value(c).toString(); };
    Combo1->setText(text(1));
    Combo2->setText(text(2));
    Combo3->setText(text(3));
    meb1->setText(text(0));
    Text1->setText(text(4));
    Text2->setText(text(5));
    Text3->setText(text(6));
    // The prefix written from now on (until another pick) is the loaded place's own, and its
    // code keeps its prefix as one written for the clerk would.
    if (const std::optional<RuralCodePrefix> own = prefixOfRuralCode(text(0))) {
        st().dist_code = own->dcd;
        st().block_code = own->tcd;
        meb1->setKeptStart(text(0).left(own->length));
        return;
    }
    // A code stored without the prefix: the district and block the place names.
    std::optional<int> dcd;
    std::optional<int> tcd;
    forms::readOrTell(QStringLiteral("The district and block of the chosen polling place"), [&] {
        dcd = districtCode(text(1));
        if (dcd)
            tcd = blockCode(*dcd, text(2));
    });
    if (dcd && tcd) {
        st().dist_code = dcd;
        st().block_code = *tcd;
    }
}

void Entry::placeNow(const QList<QVariantList> &rows, forms::CommandButton *used)
{
    if (!rows.isEmpty())
        return showPlace(rows.first());
    st().chosen.clear();
    used->setEnabled(false);
    clear();
    clear1();
}

void Entry::Command7_Click()
{
    if (!requireChosenRow(st().chosen))
        return;
    int deleted = 0;
    if (!shell::changeAsRead([&deleted] { deleted = deleteRuralPlace(st().chosenRow); },
                             [this](const QList<QVariantList> &now) { placeNow(now, Command7); }))
        return;
    st().chosen.clear();
    forms::MsgBox(deleted ? QStringLiteral("Record Successfully Deleted") : noLongerStored());
    Command7->setEnabled(false);
    clear();
    clear1();
}

// A change is checked as a save is: no box may be emptied (an empty code would cut the place
// off from its voters) and the code may not be another place's.
void Entry::Command8_Click()
{
    if (!requireChosenRow(st().chosen))
        return;
    if (!boxesFilled())
        return;
    if (ruralCodeTakenByOther(meb1->text(), st().chosen))
        return codeTaken();
    int changed = 0;
    bool written = false;
    if (!shell::storedUnlessTaken(
            [this, &changed, &written] {
                written = shell::changeAsRead(
                    [this, &changed] { changed = updateRuralPlace(st().chosenRow, boxTexts()); },
                    [this](const QList<QVariantList> &now) { placeNow(now, Command8); });
            },
            [this] { codeTaken(); }) ||
        !written)
        return;
    forms::MsgBox(changed ? QStringLiteral("Record is Modify Successfully") : noLongerStored());
    Command8->setEnabled(false);
    st().chosen.clear();
    clear();
    clear1();
}

void Entry::Command10_Click()
{
    shell::showWindow(QStringLiteral("search1"));
}

// Clear empties the boxes and forgets the chosen row, so that Modify and Delete cannot act on
// a place the boxes no longer show.
void Entry::Command25_Click()
{
    st().chosen.clear();
    Form_Load();
}

} // namespace geography
