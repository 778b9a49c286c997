#include "results/result_main.h"

#include "results/resultrules.h"
#include "shell/globals.h"

namespace results {

namespace {
struct PresidentCodes : LookupCodes // the window looks nothing up
{
};
} // namespace

Result_main::Result_main()
    : ResultForm(QStringLiteral("Result_main"), QStringLiteral(" v/;{k@mik/;{k in "))
{
    Label17 = label(QStringLiteral("Label17"), QStringLiteral("o\"kZ"));
    Combo4 = choiceBox(QStringLiteral("Combo4"));
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("in"));
    Combo3 = choiceBox(QStringLiteral("Combo3"));
    Label14 = label(QStringLiteral("Label14"), QStringLiteral("ftyk"));
    Combo1 = choiceBox(QStringLiteral("Combo1"));
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("fot;h mEehnokj dk uke"));
    Text1 = textBox(QStringLiteral("Text1"));
    Label4 = label(QStringLiteral("Label4"), QStringLiteral("vkj{k.k"));
    Combo5 = choiceBox(QStringLiteral("Combo5"));

    setRows(3);
    // Left: year, district, reservation; right: post, winner's name.
    place(Label17, Combo4, 0, false);
    place(Label2, Combo3, 0, true);
    place(Label14, Combo1, 1, false);
    place(Label3, Text1, 1, true);
    place(Label4, Combo5, 2, false);

    QWidget *order[] = {Combo4, Combo3, Combo1, Text1, Combo5, Command6, Command2, Command1};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

LookupCodes &Result_main::codes()
{
    return forms::state<PresidentCodes>();
}

bool Result_main::servesFlags() const
{
    return !m_post.isEmpty() && m_post == zilaPresidentPost(shell::pcode);
}

// Also the reset after a save, which keeps the post of the first load.
void Result_main::Form_Load()
{
    fillYears(Combo4);
    if (m_post.isEmpty())
        m_post = zilaPresidentPost(shell::pcode);
    setPost(Combo3, m_post);
    forms::guard([] { shell::connect(); });
    fillDistricts(Combo1);
    fillReservations(Combo5);
    Text1->setText(QString());
    if (isVisible())
        Combo3->setFocus();
    else
        Combo4->setFocus(); // the first show starts at the year, first in the order of entry
}

void Result_main::Command6_Click()
{
    PresidentEntry e;
    e.yr = Combo4->text();
    e.dist = Combo1->text();
    e.post = Combo3->text();
    e.win_can = Text1->text();
    e.res = Combo5->text();
    saveResult([&] { storePresidentResult(e); });
}

void Result_main::Text1_LostFocus()
{
    filterApostrophes(Text1);
}

} // namespace results
