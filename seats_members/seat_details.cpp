/*
 * Keeps the fifteen ward boxes in m_wards by ward number, whatever their control names say, and
 * relies on that order for the layout and the save. Form_Load connects and fills the year, ward
 * and district boxes; the block box and the list are filled later, on focus, from what has been
 * chosen by then. Command6_Click stores the boxes as one row, and clear() then reads the list
 * anew.
 */
#include "seats_members/seat_details.h"

#include "platform/forms/scaffold.h"
#include "platform/forms/storedcolumns.h"
#include "seats_members/seatrules.h"
#include "seats_members/seatsteps.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace seats_members {

namespace {
const QString kYear = QStringLiteral("o\"kZ"); // the glyph-encoded word for year

// Box and label names of wards 1 to 15.
struct WardNames
{
    const char *box;
    const char *label;
};
// The position gives the ward, not the number in the name: ward 2 is entry 1, Combo4 with Label21.
// The entries have to stay in ward order, since the constructor takes entry w - 1 for ward w.
constexpr std::array<WardNames, kWards> kWardNames = {{
    {"Combo5", "Label3"},
    {"Combo4", "Label21"},
    {"Combo8", "Label5"},
    {"Combo7", "Label4"},
    {"Combo10", "Label7"},
    {"Combo9", "Label6"},
    {"Combo12", "Label9"},
    {"Combo11", "Label8"},
    {"Combo14", "Label11"},
    {"Combo13", "Label10"},
    {"Combo16", "Label13"},
    {"Combo15", "Label12"},
    {"Combo18", "Label18"},
    {"Combo17", "Label17"},
    {"Combo19", "Label19"},
}};
} // namespace

Seat_details::Seat_details() : WorkForm(QStringLiteral("Seat_details"))
{
    setWindowTitle(QStringLiteral("Seat Details (for Performa-1)"));

    fmMain = forms::contentFrame(this, 900, 720);
    Frame2 = forms::frameAt(fmMain, QStringLiteral("Frame2"), {10, 6, 880, 470});
    Frame1 = forms::frameAt(fmMain, QStringLiteral("Frame1"), {10, 482, 880, 230});

    // Ten rows of two; row r, column 0 (left) or 1 (right).
    const auto place = [this](QWidget *box, const QString &labelName, const QString &caption,
                              int row, int col) {
        forms::krutiLabel(Frame2, labelName, caption, {10 + col * 440, 14 + row * 40, 170, 30});
        box->setGeometry(180 + col * 440, 14 + row * 40, 240, 32);
    };
    const auto combo = [this](const QString &name) {
        auto *c = new forms::ComboBox(Frame2, name);
        c->setKrutiFont(true);
        return c;
    };
    Combo6 = combo(QStringLiteral("Combo6"));
    place(Combo6, QStringLiteral("Label1"), QStringLiteral("vkjf{kr in dk uke"), 0, 0);
    Combo1 = combo(QStringLiteral("Combo1"));
    place(Combo1, QStringLiteral("Label14"), QStringLiteral("ftyk"), 0, 1);
    Combo2 = combo(QStringLiteral("Combo2"));
    place(Combo2, QStringLiteral("Label16"), QStringLiteral("fodkl[k.M+"), 1, 0);
    Text1 = forms::krutiTextBox(Frame2, QStringLiteral("Text1"));
    forms::storedIn({{Text1, "Ward_Member.grampan"}});
    place(Text1, QStringLiteral("Label15"), QStringLiteral("xzke iapk;r"), 1, 1);
    Combo3 = combo(QStringLiteral("Combo3"));
    place(Combo3, QStringLiteral("Label2"), kYear, 2, 0);
    for (int w = 1; w <= kWards; ++w) {
        forms::ComboBox *box = combo(QString::fromLatin1(kWardNames[w - 1].box));
        m_wards[w - 1] = box;
        // Ward 1 beside the year; then even wards on the left, odd ones on the right.
        const int row = w == 1 ? 2 : 2 + w / 2;
        // Integer division pairs the wards: 2 and 3 share row 3, 14 and 15 share row 9, and ward 1
        // takes the free place on the right of row 2.
        const int col = w == 1 ? 1 : (w % 2 == 0 ? 0 : 1);
        place(box, QString::fromLatin1(kWardNames[w - 1].label), QStringLiteral("okMZ -%1").arg(w),
              row, col);
    }

    Command6 = forms::krutiButton(Frame2, QStringLiteral("Command6"), QStringLiteral("lso"),
                                  {630, 424, 110, 36});
    Command1 = forms::krutiButton(Frame2, QStringLiteral("Command1"), QStringLiteral("Dykst"),
                                  {750, 424, 110, 36});

    QStringList headers = {QStringLiteral("ftyk"), QStringLiteral("fodkl[k.M+"),
                           QStringLiteral("xzke iapk;r"), kYear};
    // One width per header, in the same order: four here and 90 for each ward, 1770 in all against
    // a list 860 wide.
    QList<int> widths = {110, 120, 130, 60};
    for (int w = 1; w <= kWards; ++w) {
        headers << QString::number(w);
        widths << 90;
    }
    ls1 = forms::krutiList(Frame1, QStringLiteral("ls1"), {10, 16, 860, 206}, headers, widths);

    // ls1, wards 15, 13, 14, 11, 12, 9, 10, 7, 8, 5, 6, 3, 4, 1, year, gram panchayat, post,
    // ward 2, block, district, Save, Close.
    QList<QWidget *> order = {ls1};
    for (int w : {15, 13, 14, 11, 12, 9, 10, 7, 8, 5, 6, 3, 4, 1})
        order << wardBox(w);
    order << Combo3 << Text1 << Combo6 << wardBox(2) << Combo2 << Combo1 << Command6 << Command1;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void Seat_details::Form_Load()
{
    forms::guard([] { shell::connect(); });
    fillSeatBoxes(Combo3, QList<forms::ComboBox *>(m_wards.begin(), m_wards.end()), Combo1);
    Combo6->addItem(QStringLiteral("lnL; xzke iapk;r"));
}

// Despite its name it leaves the entry boxes alone and reloads ls1, using the district and block
// shown at the time.
void Seat_details::clear()
{
    forms::refillList(ls1, QStringLiteral("The seats of the block"),
                      [this] { return wardMembers(Combo1->text(), Combo2->text()); });
}

// The blocks depend on the district, so they are fetched on entry to the box, when the district
// may have changed since the last time.
void Seat_details::Combo2_GotFocus()
{
    refillBlocks(Combo2, Combo1);
}

void Seat_details::Text1_GotFocus()
{
    clear();
}

void Seat_details::Text1_LostFocus()
{
    shell::openingQuotesIn(Text1);
}

void Seat_details::Command6_Click()
{
    WardSeats seats{Combo3->text(), Combo1->text(), Combo2->text(), Text1->text(), {}};
    // A blank box adds its empty text as well, so that wards[0] stays ward 1 and wards[14] ward
    // 15.
    for (forms::ComboBox *box : m_wards)
        seats.wards << box->text();
    // The lambda holds seats by reference and so has to run before this handler returns.
    shell::saveRecord(
        this, [&] { insertWardMember(seats); }, QStringLiteral("Record Insert"));
    clear();
}

void Seat_details::Command1_Click()
{
    shell::first_show();
    // Comes last, so that nothing in the handler touches the window after its unloading.
    unload();
}

} // namespace seats_members
