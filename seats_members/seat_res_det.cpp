/*
 * Serves several tiers of seats with one form: Form_Load turns shell::pcode into a tier
 * description, which then decides the visible boxes, the list shown and the columns saved. The
 * boxes and all three lists are built beforehand, when the tier is not yet known. Without a known
 * tier the window shows no list and saves nothing. A later change of shell::pcode does not alter
 * the form; servesFlags() reports it.
 */
#include "seats_members/seat_res_det.h"

#include "platform/forms/scaffold.h"
#include "platform/forms/storedcolumns.h"
#include "seats_members/seatsteps.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace seats_members {

namespace {
const QString kYear = QStringLiteral("o\"kZ"); // the glyph-encoded word for year
} // namespace

Seat_Res_Det::Seat_Res_Det() : WorkForm(QStringLiteral("Seat_Res_Det"))
{
    setWindowTitle(QStringLiteral("Seat Reservation Details"));

    fmMain = forms::contentFrame(this, 880, 560);
    Frame2 = forms::frameAt(fmMain, QStringLiteral("Frame2"), {10, 10, 860, 220});
    Frame1 = forms::frameAt(fmMain, QStringLiteral("Frame1"), {10, 240, 860, 310});

    // Three rows of two: post and district, block and unit, category and year.
    const auto label = [this](const QString &name, const QString &caption, int x, int y) {
        return forms::krutiLabel(Frame2, name, caption, {x, y, 190, 30});
    };
    const auto combo = [this](const QString &name, int x, int y) {
        return forms::krutiComboBox(Frame2, name, {x, y, 210, 32});
    };
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("vkjf{kr in dk uke"), 10, 20);
    Combo6 = combo(QStringLiteral("Combo6"), 200, 20);
    Label14 = label(QStringLiteral("Label14"), QStringLiteral("ftyk"), 430, 20);
    Combo1 = combo(QStringLiteral("Combo1"), 630, 20);
    Label16 = label(QStringLiteral("Label16"), QStringLiteral("fodkl[k.M+"), 10, 70);
    Combo2 = combo(QStringLiteral("Combo2"), 200, 70);
    Label15 = label(QStringLiteral("Label15"), QStringLiteral("ftyk@{ks«k@xzke iapk;r"), 430, 70);
    Text1 = forms::krutiTextBox(Frame2, QStringLiteral("Text1"), {630, 70, 210, 32});
    // Three targets for one box, because the tier, and with it the table, is not known until
    // Form_Load.
    forms::storedIn({{Text1, "Pradhan_Gram.unit_nm"},
                     {Text1, "KhetraPan_Mem.unit_nm"},
                     {Text1, "ZilaPan_Mem.unit_nm"}});
    Label18 = label(QStringLiteral("Label18"), QStringLiteral("vkjf{kr oxZ"), 10, 120);
    Combo4 = combo(QStringLiteral("Combo4"), 200, 120);
    Label2 = label(QStringLiteral("Label2"), kYear, 430, 120);
    Combo3 = combo(QStringLiteral("Combo3"), 630, 120);

    Command6 = forms::krutiButton(Frame2, QStringLiteral("Command6"), QStringLiteral("lso"),
                                  {610, 170, 110, 36});
    Command1 = forms::krutiButton(Frame2, QStringLiteral("Command1"), QStringLiteral("Dykst"),
                                  {730, 170, 110, 36});

    // The three lists lie on top of one another; the tier shows one.
    const auto list = [this](const QString &name, const QStringList &headers) {
        forms::ListView *l = forms::krutiList(Frame1, name, {10, 20, 840, 280}, headers);
        // Hidden at first, since all three share one rectangle; Form_Load shows the one that
        // tierList() picks.
        l->setVisible(false);
        return l;
    };
    const QString district = QStringLiteral("ftyk");
    const QString block = QStringLiteral("fodkl[k.M+");
    const QString reservation = QStringLiteral("vkj{k.k");
    ls1 = list(QStringLiteral("ls1"),
               {district, block, QStringLiteral("xzke iapk;r"), reservation, kYear});
    ListView1 =
        list(QStringLiteral("ListView1"), {district, QStringLiteral("{ks«k"), reservation, kYear});
    ListView2 = list(QStringLiteral("ListView2"), {district, block, reservation, kYear});

    // One chain for every tier: Qt passes over hidden widgets when it moves the focus, so the
    // boxes and lists a tier hides need no chain of their own.
    setTabOrder(ls1, ListView1);
    setTabOrder(ListView1, ListView2);
    setTabOrder(ListView2, Combo3);
    setTabOrder(Combo3, Text1);
    setTabOrder(Text1, Combo6);
    setTabOrder(Combo6, Combo4);
    setTabOrder(Combo4, Combo2);
    setTabOrder(Combo2, Combo1);
    setTabOrder(Combo1, Command6);
    setTabOrder(Command6, Command1);
}

// The tier is fixed here: the layout, the saves and the list all follow the pcode of the load.
void Seat_Res_Det::Form_Load()
{
    m_pcode = shell::pcode;
    m_tier = seatTier(m_pcode);
    forms::guard([] { shell::connect(); });
    // A code without a tier leaves m_tier empty: no post is offered and no list appears, while
    // clear() and Command6_Click test m_tier themselves before using it.
    if (m_tier) {
        Combo6->addItem(m_tier->post);
        Label16->setVisible(m_tier->hasBlock);
        Combo2->setVisible(m_tier->hasBlock);
        Label15->setVisible(m_tier->hasUnit);
        Text1->setVisible(m_tier->hasUnit);
        tierList()->setVisible(true);
    }
    clear();
    fillSeatBoxes(Combo3, {Combo4}, Combo1);
}

forms::ListView *Seat_Res_Det::tierList() const
{
    // A code other than 4 or 5, even an unknown one, gets ls1, so clear() has a list to work on in
    // every case. The headers of each list must fit the rows seatReservations returns for its
    // tier.
    if (m_pcode == QLatin1String("4"))
        return ListView1;
    if (m_pcode == QLatin1String("5"))
        return ListView2;
    return ls1;
}

void Seat_Res_Det::clear()
{
    forms::ListView *list = tierList();
    // Emptied in any case, so that without a tier the list holds no rows. The refill asks by tier
    // alone; the district and block chosen play no part.
    list->clear();
    if (m_tier)
        forms::refillList(list, QStringLiteral("The reserved seats"),
                          [this] { return seatReservations(*m_tier); });
}

void Seat_Res_Det::Combo2_GotFocus()
{
    refillBlocks(Combo2, Combo1);
}

void Seat_Res_Det::Text1_GotFocus()
{
    clear();
}

void Seat_Res_Det::Text1_LostFocus()
{
    shell::openingQuotesIn(Text1);
}

void Seat_Res_Det::Command6_Click()
{
    if (!m_tier)
        return;
    QStringList values;
    for (const QString &column : m_tier->columns) {
        // The values must come out in the order of the columns. For dnm, res and a third name not
        // tested here they are the texts of Combo1, Combo4 and Combo3: an untested name takes the
        // year, so a new kind of column needs its own branch.
        if (column == QLatin1String("dnm"))
            values << Combo1->text();
        else if (column == QLatin1String("tnm"))
            values << Combo2->text();
        else if (column == QLatin1String("unit_nm"))
            values << Text1->text();
        else if (column == QLatin1String("res"))
            values << Combo4->text();
        else
            values << Combo3->text();
    }
    shell::saveRecord(
        this, [&] { insertSeatReservation(*m_tier, values); }, QStringLiteral("Record Insert"));
    clear();
}

bool Seat_Res_Det::servesFlags() const
{
    // False means that the window was laid out for another tier than the one now asked for, so it
    // cannot simply be shown again.
    return tier() == shell::pcode;
}

} // namespace seats_members
