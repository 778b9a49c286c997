/*
 * Builds the voter count windows and runs them from the choice of scope to the three numbers
 * shown. One constructor lays out both windows; the revised flag adds the kind and year boxes and
 * later picks the stored state, the place table and the count function. The option clicks open the
 * boxes a scope needs, and entering the block box stores the district code that the gram panchayat
 * list depends on. Entering the total box turns the box texts into a place prefix and counts by
 * it; the stored codes serve just the lists.
 */
#include "rural_roll/locationsummary.h"

#include "geography/lookups.h"
#include "platform/forms/storedcolumns.h"
#include "rural_roll/placecascade.h"
#include "rural_roll/rollprint.h"
#include "shell/backdrop.h"
#include "shell/globals.h"

namespace rural_roll {

namespace {

// Two types without members of their own: forms::state is asked by type, so a separate type per
// window keeps the codes and prefix of one window out of the other.
struct SearchState : LocationSummary::State
{
};
struct SearchRevState : LocationSummary::State
{
};

} // namespace

// Kept as text because the year box is filled from it; Text2_GotFocus turns the chosen text back
// into a number.
const QStringList search_rev::kYears{
    QStringLiteral("2004"), QStringLiteral("2005"), QStringLiteral("2006"), QStringLiteral("2007"),
    QStringLiteral("2008"), QStringLiteral("2009"), QStringLiteral("2010")};

search::search() : LocationSummary(QStringLiteral("search"), false) {}

search_rev::search_rev() : LocationSummary(QStringLiteral("search_rev"), true) {}

LocationSummary::LocationSummary(const QString &formName, bool revised)
    : Form(formName), m_revised(revised)
{
    setWindowTitle(QStringLiteral("Voters Details..."));
    const auto label = [](QWidget *parent, const QString &name, const QString &caption, int x,
                          int y) {
        return forms::krutiLabel(parent, name, caption, {x, y, 170, 30});
    };
    const auto combo = [](QWidget *parent, const QString &name, int x, int y) {
        return forms::krutiComboBox(parent, name, {x, y, 220, 32});
    };

    // Created in the tab order: the options, the kind and year (search_rev), then the choice
    // boxes, the count boxes and the close button.
    Frame2 = new forms::Frame(this, QStringLiteral("Frame2"), QStringLiteral("fo\"k; pqfu;s"));
    Frame2->setKrutiFont(true);
    Frame2->setGeometry(10, 8, 820, 70);
    // The whole district, a block, a gram panchayat: Option1 to Option3, 260 apart.
    const QStringList scopes{QStringLiteral("ftyk"), QStringLiteral("fodkl[k.M+"),
                             QStringLiteral("xzke iapk;r")};
    // Addresses of the member pointers, so that the loop can assign the members themselves. For i
    // = 1 it creates Option2 with the second caption at x = 30 + 260 = 290.
    forms::OptionButton **options[] = {&Option1, &Option2, &Option3};
    for (int i = 0; i < 3; ++i) {
        *options[i] =
            new forms::OptionButton(Frame2, QStringLiteral("Option%1").arg(i + 1), scopes[i]);
        (*options[i])->setKrutiFont(true);
        (*options[i])->setGeometry(30 + 260 * i, 28, 200, 30);
    }

    // Upper edge of the next frame. It stays 86 for search; for search_rev the extra frame moves
    // it to 164, and the window height, top + 220, grows with it from 306 to 384.
    int top = 86;
    // In search these controls are not created and their pointers stay null, so code that touches
    // Combo4 or Combo5 must test m_revised first, as Form_Load and Text2_GotFocus do.
    if (m_revised) {
        Frame3 = new forms::Frame(this, QStringLiteral("Frame3"), QStringLiteral("lwph izdkj"));
        Frame3->setKrutiFont(true);
        Frame3->setGeometry(10, top, 820, 70);
        Label2 = label(Frame3, QStringLiteral("Label2"), QStringLiteral("lwph izdkj"), 20, 30);
        Combo4 = combo(Frame3, QStringLiteral("Combo4"), 190, 28);
        Label5 = label(Frame3, QStringLiteral("Label5"), QStringLiteral("o\"kZ"), 430, 30);
        Combo5 = combo(Frame3, QStringLiteral("Combo5"), 580, 28);
        top += 78;
    }

    Frame1 = new forms::Frame(this, QStringLiteral("Frame1"));
    Frame1->setKrutiFont(true);
    Frame1->setGeometry(10, top, 820, 210);
    Label1 = label(Frame1, QStringLiteral("Label1"), QStringLiteral("ftyk"), 20, 28);
    Label4 = label(Frame1, QStringLiteral("Label4"), QStringLiteral("fodkl[k.M+"), 20, 74);
    Label3 = label(Frame1, QStringLiteral("Label3"), QStringLiteral("xzke iapk;r"), 20, 120);
    Label6 = label(Frame1, QStringLiteral("Label6"), QStringLiteral("dqy ernkrk"), 430, 28);
    Label7 = label(Frame1, QStringLiteral("Label7"), QStringLiteral("dqy iq#\"k ernkrk"), 430, 74);
    Label8 = label(Frame1, QStringLiteral("Label8"), QStringLiteral("dqy L=h ernkrk"), 430, 120);
    Combo1 = combo(Frame1, QStringLiteral("Combo1"), 190, 26);
    Combo2 = combo(Frame1, QStringLiteral("Combo2"), 190, 72);
    Combo3 = combo(Frame1, QStringLiteral("Combo3"), 190, 118);
    const auto countBox = [this](const QString &name, int y) {
        forms::TextBox *t = forms::krutiTextBox(Frame1, name);
        t->setGeometry(610, y, 180, 32);
        return t;
    };
    Text2 = countBox(QStringLiteral("Text2"), 26);
    Text3 = countBox(QStringLiteral("Text3"), 72);
    Text4 = countBox(QStringLiteral("Text4"), 118);
    forms::storedIn({{Text2, ""}, {Text3, ""}, {Text4, ""}}); // counts shown, never saved
    Command1 = forms::krutiButton(Frame1, QStringLiteral("Command1"), QStringLiteral("Dykst"),
                                  {640, 162, 120, 36});
    resize(840, top + 220);
}

LocationSummary::State &LocationSummary::st() const
{
    if (m_revised)
        return forms::state<SearchRevState>();
    return forms::state<SearchState>();
}

std::optional<CountScope> LocationSummary::scope() const
{
    if (Option1->value())
        return CountScope::WholeRoll;
    if (Option2->value())
        return CountScope::Block;
    if (Option3->value())
        return CountScope::GramPanchayat;
    return std::nullopt;
}

void LocationSummary::Form_Load()
{
    forms::guard([] { shell::connect(); });
    forms::refillCombo(Combo1, QStringLiteral("The districts"), geography::districtNamesByName);
    if (m_revised) {
        // The box shows the names of the kinds, and Text2_GotFocus maps the name back to its
        // letter. The result of kindOfLetter is used unchecked, so a letter added here must be one
        // that it knows.
        for (const QString &letter :
             {QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("S")})
            Combo4->addItem(rolls::kindOfLetter(letter)->name);
        for (const QString &year : search_rev::kYears)
            Combo5->addItem(year);
    }
}

void LocationSummary::Form_Unload(int &)
{
    shell::first_show();
}

// The option clicks change just which boxes are open: a text already chosen stays in a closed box.
// A closed box cannot take the focus, so its list is not refilled until an option that needs it is
// chosen.
void LocationSummary::Option1_Click()
{
    Combo1->setEnabled(true);
    Combo2->setEnabled(false);
    Combo3->setEnabled(false);
}

void LocationSummary::Option2_Click()
{
    Combo1->setEnabled(true);
    Combo2->setEnabled(true);
    Combo3->setEnabled(false);
}

void LocationSummary::Option3_Click()
{
    Combo1->setEnabled(true);
    Combo2->setEnabled(true);
    Combo3->setEnabled(true);
}

// Blocks of the district named in the district box; a name that is no district lists none.
void LocationSummary::Combo2_GotFocus()
{
    // Leaves the district code in st().dcd, where Combo3_GotFocus finds it without looking the
    // district up again.
    refillBlocks(Combo1, Combo2, st().dcd, geography::blockNamesByName);
}

// Gram panchayats of the block named in the block box, within the district looked up before.
void LocationSummary::Combo3_GotFocus()
{
    refillGrampans(Combo2, Combo3, st().dcd, st().tcd, geography::grampanNamesByName);
}

// Counts the scope afresh each time the total box is entered.
void LocationSummary::Text2_GotFocus()
{
    const std::optional<CountScope> s = scope();
    if (!s)
        return;
    QString kind;
    int year = 0;
    if (m_revised) {
        if (const rolls::RevisionKind *k = rolls::kindOfWord(Combo4->text()))
            kind = k->letter;
        bool ok = false;
        year = Combo5->text().trimmed().toInt(&ok);
        if (!ok) {
            // No year chosen: no numbers rather than those of an earlier choice.
            Text2->setText(QString());
            Text3->setText(QString());
            Text4->setText(QString());
            return;
        }
    }
    const PlaceTable places = m_revised ? PlaceTable::RevisedPlaces : PlaceTable::Places;
    // Set for the two narrower scopes alone. For the whole roll the call below still passes the
    // prefix of an earlier choice, so the scope argument, not an empty prefix, is what marks a
    // whole count.
    if (*s == CountScope::Block)
        st().prefix = blockPrefix(places, Combo1->text(), Combo2->text());
    else if (*s == CountScope::GramPanchayat)
        st().prefix = gramPanchayatPrefix(places, Combo1->text(), Combo2->text(), Combo3->text());
    const VoterCounts c =
        m_revised ? countRevisions(*s, st().prefix, kind, year) : countRoll(*s, st().prefix);
    Text2->setText(QString::number(c.total));
    Text4->setText(QString::number(c.female));
    Text3->setText(QString::number(c.male));
}

void LocationSummary::Command1_Click()
{
    unload();
}

} // namespace rural_roll
