#include "results/result_zilamember.h"

#include "results/resultrules.h"
#include "shell/globals.h"

namespace results {

namespace {
struct ZilaMemberCodes : LookupCodes // the window looks nothing up
{
};
} // namespace

Result_Zilamember::Result_Zilamember()
    : ResultForm(QStringLiteral("Result_Zilamember"), QStringLiteral(" ftyk iapk;r lnL; "))
{
    Label17 = label(QStringLiteral("Label17"), QStringLiteral("o\"kZ"));
    Combo4 = choiceBox(QStringLiteral("Combo4"));
    Label14 = label(QStringLiteral("Label14"), QStringLiteral("ftyk"));
    Combo1 = choiceBox(QStringLiteral("Combo1"));
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("fot;h mEehnokj dk uke"));
    Text1 = textBox(QStringLiteral("Text1"));
    Label5 = label(QStringLiteral("Label5"), QStringLiteral("izknsf'kd fuokZpd {ks«k dzekad"));
    Text2 = textBox(QStringLiteral("Text2"));
    Label6 = label(QStringLiteral("Label6"), QStringLiteral("izknsf'kd fuokZpd {ks«k"));
    Text3 = textBox(QStringLiteral("Text3"));

    setRows(3);
    // Left: year, winner's name, constituency; right: district, constituency number.
    place(Label17, Combo4, 0, false);
    place(Label14, Combo1, 0, true);
    place(Label3, Text1, 1, false);
    place(Label5, Text2, 1, true);
    place(Label6, Text3, 2, false);

    QWidget *order[] = {Combo4, Combo1, Text1, Text2, Text3, Command6, Command2, Command1};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

LookupCodes &Result_Zilamember::codes()
{
    return forms::state<ZilaMemberCodes>();
}

// Also the reset after a save, which leaves the focus where it is (on the save button).
void Result_Zilamember::Form_Load()
{
    fillYears(Combo4);
    forms::guard([] { shell::connect(); });
    fillDistricts(Combo1);
    for (forms::TextBox *box : {Text1, Text2, Text3})
        box->setText(QString());
    if (!isVisible())
        Combo4->setFocus(); // the first show starts at the year, first in the order of entry
}

void Result_Zilamember::Command6_Click()
{
    ZilaMemberEntry e;
    e.yr = Combo4->text();
    e.dist = Combo1->text();
    e.can_nm = Text1->text();
    e.seat_no = Text2->text();
    e.seat_loc = Text3->text();
    saveResult([&] { storeZilaMemberResult(e); });
}

void Result_Zilamember::Text1_LostFocus()
{
    filterApostrophes(Text1);
}
void Result_Zilamember::Text2_LostFocus()
{
    filterApostrophes(Text2);
}
void Result_Zilamember::Text3_LostFocus()
{
    filterApostrophes(Text3);
}

} // namespace results
