#include "results/result_member.h"

#include "shell/globals.h"

namespace results {

namespace {
struct MemberCodes : LookupCodes
{
};
constexpr int kWards = 15;
} // namespace

bool isBdcMemberCode(const QString &pcode)
{
    return pcode == QLatin1String("1");
}

Result_member::Result_member()
    : BlockResultForm(QStringLiteral("Result_member"), QStringLiteral("lnL; in"))
{
    Label12 = label(QStringLiteral("Label12"), QStringLiteral("{ks= iapk;r@okMZ la[;k"));
    Text7 = textBox(QStringLiteral("Text7"));
    Label11 = label(QStringLiteral("Label11"), QStringLiteral("okMZ la[;k"));
    Combo7 = choiceBox(QStringLiteral("Combo7"));

    setRows(7);
    // Left: year, district, the kshetra panchayat ward number or the gram panchayat (one place,
    // one shown), winner's name and symbol, runner-up's name and votes; right: post, block,
    // ward number, reservation, winner's votes, runner-up's symbol.
    place(Label17, Combo4, 0, false);
    place(Label2, Combo3, 0, true);
    place(Label14, Combo1, 1, false);
    place(Label16, Combo6, 1, true);
    place(Label12, Text7, 2, false);
    place(Label10, Combo2, 2, false);
    place(Label11, Combo7, 2, true);
    place(Label3, Text1, 3, false);
    place(Label4, Combo5, 3, true);
    place(Label5, Text2, 4, false);
    place(Label6, Text3, 4, true);
    place(Label7, Text4, 5, false);
    place(Label8, Text5, 5, true);
    place(Label9, Text6, 6, false);

    QWidget *order[] = {Combo4, Combo3, Combo1, Combo6, Text7, Combo2,   Combo7,   Text1,   Combo5,
                        Text2,  Text3,  Text4,  Text5,  Text6, Command6, Command2, Command1};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool Result_member::servesFlags() const
{
    return m_fixed && m_bdc == isBdcMemberCode(shell::pcode);
}

LookupCodes &Result_member::codes()
{
    return forms::state<MemberCodes>();
}

QList<forms::TextBox *> Result_member::textBoxes() const
{
    return BlockResultForm::textBoxes() << Text7;
}

// The variant is read on the first load only: the reset after a save keeps it, so that the
// layout and the saves always agree whatever another item has put in pcode meanwhile.
void Result_member::loadVariant()
{
    if (!m_fixed) {
        m_fixed = true;
        m_bdc = isBdcMemberCode(shell::pcode);
    }
    Label10->setVisible(!m_bdc);
    Combo2->setVisible(!m_bdc);
    Label11->setVisible(!m_bdc);
    Combo7->setVisible(!m_bdc);
    Label12->setVisible(m_bdc);
    Text7->setVisible(m_bdc);
    if (m_bdc) {
        setPost(Combo3, QStringLiteral("lnL; {ks«k iapk;r"));
        return;
    }
    setPost(Combo3, QStringLiteral("lnL; xzke iapk;r"));
    Combo7->clear();
    for (int i = 1; i <= kWards; ++i)
        Combo7->addItem(QString::number(i));
    Combo7->setListIndex(0);
}

ResultKind Result_member::kind() const
{
    return m_bdc ? ResultKind::BdcMember : ResultKind::WardMember;
}

void Result_member::fillEntry(ResultEntry &entry) const
{
    if (m_bdc) {
        entry.block_wno = Text7->text();
    } else {
        entry.grampan = Combo2->text();
        entry.wno = Combo7->text();
    }
}

void Result_member::Text1_LostFocus()
{
    filterApostrophes(Text1);
}
void Result_member::Text2_LostFocus()
{
    filterApostrophes(Text2);
}
void Result_member::Text3_LostFocus()
{
    filterApostrophes(Text3);
}
void Result_member::Text4_LostFocus()
{
    filterApostrophes(Text4);
}
void Result_member::Text5_LostFocus()
{
    filterApostrophes(Text5);
}
void Result_member::Text6_LostFocus()
{
    filterApostrophes(Text6);
}

} // namespace results
