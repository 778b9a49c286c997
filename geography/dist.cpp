/*
 * One form enters districts, urban tahsils or urban bodies, depending on the mode it takes from
 * shell::mode when it loads ("D", "T" or "N"). Form_Load shows the controls for that mode, and
 * save() takes the matching branch. The codes of the place being worked on are kept in st(), which
 * the focus handlers and save() share: leaving the district box sets the district code, and
 * entering the tahsil box lists names by it. Saving does not rely on that earlier look-up but
 * repeats it from the boxes. After each save attempt that returns, clear1() rebuilds the list
 * below.
 */
#include "geography/dist.h"

#include "geography/geolists.h"
#include "geography/lookups.h"
#include "geography/units.h"
#include "platform/forms/scaffold.h"
#include "platform/forms/storedcolumns.h"
#include "shell/backdrop.h"
#include "shell/filters.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace geography {

dist::dist() : WorkForm(QStringLiteral("dist"))
{
    setWindowTitle(QStringLiteral("Form1"));
    setOpenMaximized(true);

    fmMain = forms::contentFrame(this, 760, 520);
    Frame1 = forms::frameAt(fmMain, QStringLiteral("Frame1"), {20, 10, 720, 220});

    const auto label = [this](const QString &name, const QString &caption, int y) {
        forms::Label *l = forms::krutiLabel(Frame1, name, caption, {20, y, 220, 30});
        l->setVisible(false);
        return l;
    };
    // A generic lambda, so each call returns the control's own type and serves text and combo
    // boxes alike. Text1 and Combo1 share one position, as do Text2 and Combo2; this works because
    // Form_Load shows at most one of each pair.
    const auto box = [this](auto *control, int y) {
        control->setKrutiFont(true);
        control->setGeometry(250, y, 440, 32);
        control->setVisible(false);
        return control;
    };
    // Rows are 42 apart. A fourth box would start at 148 and, being 32 high, would run into the
    // buttons at 164.
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("ftyk"), 24);
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("rglhy"), 66);
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("uxj fudk; dk uke"), 108);
    // Created in the focus order: Text1, Combo1, Text2, Combo2, Text3, Command1, Command5.
    Text1 = box(new forms::TextBox(Frame1, QStringLiteral("Text1")), 22);
    Combo1 = box(new forms::ComboBox(Frame1, QStringLiteral("Combo1")), 22);
    Text2 = box(new forms::TextBox(Frame1, QStringLiteral("Text2")), 64);
    Combo2 = box(new forms::ComboBox(Frame1, QStringLiteral("Combo2")), 64);
    Text3 = box(new forms::TextBox(Frame1, QStringLiteral("Text3")), 106);
    forms::storedIn({{Text1, "Dist.dnm"}, {Text2, "tah1.tnm"}, {Text3, "nagar.nnm"}});
    const QFont verdana(QStringLiteral("Verdana"), 10);
    Command1 =
        new forms::CommandButton(Frame1, QStringLiteral("Command1"), QStringLiteral("&Save"));
    Command1->setFont(verdana);
    Command1->setGeometry(250, 164, 120, 36);
    Command5 =
        new forms::CommandButton(Frame1, QStringLiteral("Command5"), QStringLiteral("E&xit"));
    Command5->setFont(verdana);
    Command5->setGeometry(390, 164, 120, 36);

    ls1 = forms::krutiList(
        fmMain, QStringLiteral("ls1"), {20, 240, 720, 270},
        {QStringLiteral("ftyk"), QStringLiteral("rglhy"), QStringLiteral("uxj fudk; dk uke")},
        {200, 240, 260});
}

void dist::Form_Load()
{
    forms::guard([] { shell::connect(); });
    // Copied once, so a later change of shell::mode cannot make save() write at a level other than
    // the one displayed. With an unknown mode every label and box stays hidden and save() stores
    // nothing.
    m_mode = shell::mode;
    const bool d = m_mode == QLatin1String("D");
    const bool t = m_mode == QLatin1String("T");
    const bool n = m_mode == QLatin1String("N");
    Label1->setVisible(d || t || n);
    Text1->setVisible(d);
    Combo1->setVisible(t || n);
    Label2->setVisible(t || n);
    Text2->setVisible(t);
    Combo2->setVisible(n);
    Label3->setVisible(n);
    Text3->setVisible(n);
    if (t || n)
        forms::refillCombo(Combo1, QStringLiteral("The districts"), districtNames);
}

void dist::Combo1_LostFocus()
{
    // A name that is no district leaves no code behind: nothing is filed under an earlier one.
    st().dist_code = districtCode(Combo1->text());
}

void dist::Combo2_GotFocus()
{
    // Filled on focus because the names depend on the district; Combo1_LostFocus must have set the
    // code first. Without a code the list is empty.
    forms::fillCombo(Combo2, st().dist_code ? urbanTahsilNames(*st().dist_code) : QStringList());
}

void dist::Text2_LostFocus()
{
    Text2->setText(shell::closingQuotes(Text2->text()));
}

void dist::Text3_LostFocus()
{
    Text3->setText(shell::closingQuotes(Text3->text()));
}

void dist::Command1_Click()
{
    forms::guard([this] { save(); });
    // Runs after save() so that a newly stored body is listed. It also runs when save() refuses an
    // entry, and leaves the boxes as typed.
    clear1();
}

void dist::save()
{
    // Text1 and both combo boxes get this rewriting only here. It comes before the checks so that
    // the name looked up and the name stored are the same text.
    for (forms::TextBox *box : {Text1, Text2, Text3})
        box->setText(shell::closingQuotes(box->text()));
    for (forms::ComboBox *box : {Combo1, Combo2})
        box->setText(shell::closingQuotes(box->text()));

    if (m_mode == QLatin1String("D")) {
        if (!nameGiven(Text1, QStringLiteral("District Name Can't be blank")))
            return;
        const auto nameTaken = [] { forms::MsgBox(QStringLiteral("District Name already exist")); };
        if (districtNameExists(Text1->text()))
            return nameTaken();
        // The name was checked just above, but the store can still find it taken, so the same
        // message is passed along.
        if (!shell::storedUnlessTaken([this] { addDistrict(Text1->text()); }, nameTaken))
            return;
        forms::MsgBox(QStringLiteral("Record Saved"));
        return;
    }
    if (m_mode != QLatin1String("T") && m_mode != QLatin1String("N"))
        return;

    // The district is looked up again from the box as it stands now: a typed name that is no
    // district is refused rather than filed under the code of an earlier look-up.
    st().dist_code = chosenDistrictCode(Combo1);
    if (!st().dist_code)
        return;
    const int dcd = *st().dist_code;

    if (m_mode == QLatin1String("T")) {
        if (!nameGiven(Text2, QStringLiteral("Tahsil Name Can't be blank")))
            return;
        // Provisional: the code addUrbanTahsil returns replaces it once the tahsil is added.
        st().tah_code = nextUrbanTahsilCode(dcd);
        const auto nameTaken = [] { forms::MsgBox(QStringLiteral("Tahsil Name already exist")); };
        if (urbanTahsilNameExists(Text2->text()))
            return nameTaken();
        if (!shell::storedUnlessTaken([&] { st().tah_code = addUrbanTahsil(dcd, Text2->text()); },
                                      nameTaken))
            return;
        forms::MsgBox(QStringLiteral("Record Saved"));
        return;
    }

    // Combo2 may still hold a name listed for a district chosen earlier, so the look-up is given
    // the current district's code too.
    st().tah_code = chosenUrbanTahsilCode(Combo2, dcd);
    if (!st().tah_code)
        return;
    if (!nameGiven(Text3, QStringLiteral("Nikaya Name Can't be blank")))
        return;
    st().nagar_no = nextUrbanBodyNumber(dcd, *st().tah_code);
    const auto nameTaken = [] { forms::MsgBox(QStringLiteral("Nikaya Name already exist")); };
    if (urbanBodyNameExists(Text3->text()))
        return nameTaken();
    if (!shell::storedUnlessTaken(
            [&] { st().nagar_no = addUrbanBody(dcd, *st().tah_code, Text3->text()); }, nameTaken))
        return;
    forms::MsgBox(QStringLiteral("Record Saved"));
}

// The list: in mode "N" the urban bodies of the district in the district box (view Mast_view1);
// in the other modes it stays empty and the view stays dropped.
void dist::clear1()
{
    ls1->clear();
    dropUrbanBodyList();
    if (m_mode != QLatin1String("N"))
        return;
    // Goes by the text in the district box, not by st().dist_code.
    forms::fillList(ls1, urbanBodyListOf(Combo1->text()));
}

} // namespace geography
