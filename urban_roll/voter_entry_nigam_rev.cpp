#include "urban_roll/voter_entry_nigam_rev.h"

#include "platform/db/dberror.h"
#include "platform/forms/scaffold.h"
#include "platform/forms/storedcolumns.h"
#include "platform/glyph/glyph.h"
#include "rolls/rollsteps.h"
#include "shell/filters.h"
#include "shell/globals.h"
#include "urban_roll/rep1.h"
#include "urban_roll/urbanplaces.h"
#include "urban_roll/urbanrevision.h"

#include <QHash>
#include <QPalette>

namespace urban_roll {

const QString Voter_Entry_nigam_rev::kTitle =
    QStringLiteral("uxj fuxe@uxj ikfydk ifj\"kn@uxj iapk;r fuokZpd ukekoyh & 2007");

namespace {

const QString kNoPlace = QStringLiteral("No polling place has this code");
const QString kCaption = QStringLiteral("Entry Form");

// The caption for the kind: the words of the menu item that chose it after the window's own.
QString captionFor(const std::optional<RevisionKind> &kind)
{
    static const QHash<QString, QString> items{
        {QStringLiteral("P"), QStringLiteral("Parivardhan")},
        {QStringLiteral("S"), QStringLiteral("Sansodhan")},
        {QStringLiteral("A"), QStringLiteral("Vilopan/Apmargan")}};
    if (!kind || !items.contains(kind->letter))
        return kCaption;
    return kCaption + QStringLiteral(": ") + items.value(kind->letter);
}
const QString kAgeNotNumber = QStringLiteral("Age must be a number");

// Enter in `from` moves the focus to the first of `to` that can take it (a box locked after a
// save is passed over).
void enterTo(QWidget *from, const QList<QWidget *> &to)
{
    forms::controlOf(from)->setEnterAction([to] {
        for (QWidget *w : to) {
            if (w->isEnabled()) {
                forms::setFocus(w, Qt::TabFocusReason);
                return;
            }
        }
    });
}

} // namespace

Voter_Entry_nigam_rev::Voter_Entry_nigam_rev() : Form(QStringLiteral("Voter_Entry_nigam_rev"))
{
    setWindowTitle(kCaption);

    // The title in two colours, the lower one offset as a shadow.
    Label10 = new forms::Label(this, QStringLiteral("Label10"), kTitle);
    Label10->setKrutiFont(true, 16);
    Label10->setAlignment(Qt::AlignCenter);
    Label10->setGeometry(12, 10, 880, 40);
    Label8 = new forms::Label(this, QStringLiteral("Label8"), kTitle);
    Label8->setKrutiFont(true, 16);
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setGeometry(10, 8, 880, 40);
    QPalette shadow = Label10->palette();
    shadow.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    Label10->setPalette(shadow);
    QPalette title = Label8->palette();
    title.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    Label8->setPalette(title);

    const auto label = [](QWidget *parent, const QString &name, const QString &caption, int x,
                          int y) {
        auto *l = new forms::Label(parent, name, caption);
        l->setKrutiFont(true);
        l->setGeometry(x, y + 2, 190, 30);
        return l;
    };
    const auto combo = [](QWidget *parent, const QString &name, bool kruti, int x, int y) {
        auto *c = new forms::ComboBox(parent, name);
        c->setKrutiFont(kruti);
        c->setFont(glyph::hindiFont()); // numbers in the size of the Hindi boxes
        c->setGeometry(x, y, 240, 32);
        return c;
    };
    const auto text = [](QWidget *parent, const QString &name, bool kruti, int x, int y) {
        auto *t = new forms::TextBox(parent, name);
        t->setKrutiFont(kruti);
        t->setFont(glyph::hindiFont());
        t->setGeometry(x, y, 240, 32);
        return t;
    };

    // Each label left of its box; the boxes are created in the tab order.
    constexpr int left = 14, leftBox = 206, right = 460, rightBox = 640;
    Frame2 = new forms::Frame(this, QStringLiteral("Frame2"));
    Frame2->setGeometry(10, 56, 890, 340);
    label(Frame2, QStringLiteral("Label1"), QStringLiteral("ftyk"), left, 20);
    label(Frame2, QStringLiteral("Label2"), QStringLiteral("rglhy"), right, 20);
    label(Frame2, QStringLiteral("Label3"), QStringLiteral("uxj fuxe@ fudk; dk uke"), left, 64);
    label(Frame2, QStringLiteral("Label4"), QStringLiteral("Hkkx la0"), right, 64);
    label(Frame2, QStringLiteral("Label5"), QStringLiteral("okMZ dze la[;k"), left, 108);
    label(Frame2, QStringLiteral("Label6"), QStringLiteral("dksM la0"), right, 108);
    label(Frame2, QStringLiteral("Label7"), QStringLiteral("vuqØekad"), left, 152);
    label(Frame2, QStringLiteral("Label9"), QStringLiteral("irk@edku u0"), right, 152);
    label(Frame2, QStringLiteral("Label11"), QStringLiteral("ernkrk dk uke"), left, 196);
    label(Frame2, QStringLiteral("Label12"), QStringLiteral("ekrk@firk@ifr dk uke"), right, 196);
    label(Frame2, QStringLiteral("Label13"), QStringLiteral("fyax¼L=h@iq#\"k½"), left, 240);
    label(Frame2, QStringLiteral("Label14"), QStringLiteral("vk;q"), right, 240);
    label(Frame2, QStringLiteral("Label15"), QStringLiteral("o\"kZ"), left, 284);
    // The kind the saves file under, in the words of the rural revision's kind box.
    kindCaption = label(Frame2, QStringLiteral("kindCaption"), QStringLiteral("izdkj"), right, 284);
    kindName = label(Frame2, QStringLiteral("kindName"), QString(), rightBox, 284);
    Combo1 = combo(Frame2, QStringLiteral("Combo1"), true, leftBox, 20);
    Combo2 = combo(Frame2, QStringLiteral("Combo2"), true, rightBox, 20);
    Combo3 = combo(Frame2, QStringLiteral("Combo3"), true, leftBox, 64);
    Combo6 = combo(Frame2, QStringLiteral("Combo6"), true, rightBox, 64);
    Combo7 = combo(Frame2, QStringLiteral("Combo7"), true, leftBox, 108);
    Combo5 = combo(Frame2, QStringLiteral("Combo5"), true, rightBox, 108);
    Text2 = text(Frame2, QStringLiteral("Text2"), false, leftBox, 152);
    Text6 = text(Frame2, QStringLiteral("Text6"), true, rightBox, 152);
    Text5 = text(Frame2, QStringLiteral("Text5"), true, leftBox, 196);
    Text1 = text(Frame2, QStringLiteral("Text1"), true, rightBox, 196);
    Combo4 = combo(Frame2, QStringLiteral("Combo4"), true, leftBox, 240);
    Text8 = text(Frame2, QStringLiteral("Text8"), false, rightBox, 240);
    forms::storedIn({{Text2, "Voter_list_nigam1.sno"},
                     {Text6, "Voter_list_nigam1.hno"},
                     {Text5, "Voter_list_nigam1.nm"},
                     {Text1, "Voter_list_nigam1.fhnm"},
                     {Text8, "Voter_list_nigam1.age"}});
    Combo8 = combo(Frame2, QStringLiteral("Combo8"), false, leftBox, 284);

    const auto button = [](QWidget *parent, const QString &name, const QString &caption, int x) {
        auto *b = new forms::CommandButton(parent, name, caption);
        b->setKrutiFont(true);
        b->setGeometry(x, 14, 180, 38);
        return b;
    };
    Frame1 = new forms::Frame(this, QStringLiteral("Frame1"));
    Frame1->setGeometry(10, 402, 890, 64);
    Command6 = button(Frame1, QStringLiteral("Command6"), QStringLiteral("lso"), 40);
    Command10 = button(Frame1, QStringLiteral("Command10"), QStringLiteral("u;k cwFk@okMZ"), 250);
    Command1 = button(Frame1, QStringLiteral("Command1"), QStringLiteral("fizUV"), 460);
    Command9 = button(Frame1, QStringLiteral("Command9"), QStringLiteral("Dykst"), 670);
    resize(910, 476);

    // Enter: district, tahsil, urban body, then straight to the code, the serial and the
    // address; from the name past the parent's name to sex, age, year and save. Enter in the
    // part, ward, address and parent's-name boxes does nothing.
    enterTo(Combo1, {Combo2});
    enterTo(Combo2, {Combo3});
    enterTo(Combo3, {Combo5});
    enterTo(Combo5, {Text2, Text6});
    enterTo(Text2, {Text6});
    enterTo(Text5, {Combo4});
    enterTo(Combo4, {Text8});
    enterTo(Text8, {Combo8, Command6});
    enterTo(Combo8, {Command6});
    enterTo(Combo6, {});
    enterTo(Combo7, {});
    // Text5_LostFocus, Text1_LostFocus; Combo5_LostFocus, Text2_GotFocus
    rolls::closingQuotesOnLeave({Text5, Text1});
    rolls::proposeOnEntry(Combo5, Text2, [this] { proposeSerial(); });
}

void Voter_Entry_nigam_rev::Form_Load()
{
    // The kind is taken when the window loads; a revision item of another kind closes the window
    // and opens it afresh (registerWindows), so what the window shows is what its saves store.
    m_kind = rolls::revisionKind(shell::rev_type);
    setWindowTitle(captionFor(m_kind));
    kindName->setCaption(m_kind ? m_kind->name : QString());
    forms::guard([] { shell::connect(); });
    Combo8->clear();
    forms::refillCombo(Combo1, QStringLiteral("The districts"), districts);
    Combo4->clear();
    Combo4->addItem(QStringLiteral("iq0"));
    Combo4->addItem(QStringLiteral("L=h"));
    Combo4->setText(QStringLiteral("iq0"));
    for (int year = 2003; year <= 2012; ++year)
        Combo8->addItem(QString::number(year)); // none chosen
}

// Each location box empties itself and refills its list from the boxes above when it gains the
// focus (a box entered again must be chosen again).
void Voter_Entry_nigam_rev::Combo2_GotFocus()
{
    Combo2->clear();
    forms::fillCombo(Combo2, tahsils(Combo1->text()));
}

void Voter_Entry_nigam_rev::Combo3_GotFocus()
{
    Combo3->clear();
    forms::fillCombo(Combo3, urbanBodies(Combo1->text(), Combo2->text()));
}

void Voter_Entry_nigam_rev::Combo6_GotFocus()
{
    Combo6->clear();
    forms::fillCombo(Combo6, parts(Combo1->text(), Combo2->text(), Combo3->text()));
}

void Voter_Entry_nigam_rev::Combo7_GotFocus()
{
    Combo7->clear();
    forms::fillCombo(Combo7, wards(Combo1->text(), Combo2->text(), Combo3->text(), Combo6->text()));
}

void Voter_Entry_nigam_rev::Combo5_GotFocus()
{
    Combo5->clear();
    forms::fillCombo(Combo5, placeCodes(Combo1->text(), Combo2->text(), Combo3->text(),
                                        Combo6->text(), Combo7->text()));
}

// The serial proposed for the code in the code box; none (an empty box) when it cannot be read.
void Voter_Entry_nigam_rev::proposeSerial()
{
    rolls::proposeSerial(Text2, [this] { return revisionSerialProposal(Combo5->text()); });
}

void Voter_Entry_nigam_rev::setLocationEnabled(bool on)
{
    for (forms::ComboBox *box : {Combo1, Combo2, Combo3, Combo5, Combo6, Combo7, Combo8})
        box->setEnabled(on);
}

// Save: the entry, and the place's revision copy or its kind's flag, in one transaction. Bad
// input gets a message with the focus on its box and writes nothing; a write that fails shows
// the database's message and leaves every box as it was.
void Voter_Entry_nigam_rev::Command6_Click()
{
    if (!m_kind) {
        forms::MsgBox(rolls::kRevisionNoKind);
        return;
    }
    for (forms::ComboBox *box : {Combo1, Combo2, Combo3})
        box->setText(shell::closingQuotes(box->text()));

    const std::optional<QString> cd = urbanPlaceCode(Combo5->text());
    if (!cd)
        return rolls::refuse(kNoPlace, Combo5);
    // An empty serial box (a proposal that could not be read leaves it so) is never serial 0.
    if (!rolls::serialGiven(Text2))
        return rolls::refuseSerial(
            Text2, [&cd] { return revisionSerialProposal(*cd); }, rolls::blankSerialMessage);
    const std::optional<int> sno = rolls::numberIn(Text2, rolls::kSerialBox, rolls::kMinSerial,
                                                   rolls::kMaxSerial, rolls::kSerialOutOfRange);
    if (!sno)
        return;
    // The age is a whole number written as digits, as the year is: a blank or other text is
    // refused, never stored as 0.
    const std::optional<int> age = rolls::yearNumber(Text8->text());
    if (!age)
        return rolls::refuse(kAgeNotNumber, Text8);
    if (*age > rolls::kMaxAge)
        return rolls::refuse(rolls::kAgeOutOfRange, Text8);
    const std::optional<int> yr = rolls::yearNumber(Combo8->text());
    if (!yr)
        return rolls::refuse(rolls::kYearNotANumber, Combo8);

    UrbanRevisionEntry e;
    e.cd = *cd;
    e.sno = *sno;
    e.hno = Text6->text();
    e.nm = Text5->text();
    e.fhnm = Text1->text();
    e.sex = Combo4->text();
    e.age = *age;
    insertUrbanRevisionEntry(e, *m_kind, *yr);
    entriesStored();

    // Set for the next voter of the same place, kind and year: the next serial in the locked
    // box. One that could not be read leaves the box open and empty, proposed again when it
    // gets the focus.
    const forms::AfterSave saved(rolls::kVoterSaved);
    Text2->setEnabled(!rolls::proposeSerial(Text2, [&cd] { return nextRevisionSerial(*cd); }));
    Text6->setText(QString());
    Text5->setText(QString());
    Text8->setText(QString());
    setLocationEnabled(false);
    Text6->setFocus();
}

// Another booth or ward: the location and the year can be chosen again; nothing is emptied.
void Voter_Entry_nigam_rev::Command10_Click()
{
    setLocationEnabled(true);
    Combo1->setFocus();
}

void Voter_Entry_nigam_rev::Command1_Click()
{
    forms::show<rep1>();
    unload();
}

void Voter_Entry_nigam_rev::Command9_Click()
{
    unload();
}

} // namespace urban_roll
