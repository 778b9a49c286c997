#include "results/result_member.h"

#include "platform/forms/storedcolumns.h"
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

    // The kshetra panchayat ward number or the gram panchayat (one place, one shown), then the
    // ward number.
    layOutWith({{Label12, Text7}, {Label10, Combo2, true}, {Label11, Combo7}});
    storeIn({QStringLiteral("Result_Wardmember"), QStringLiteral("Result_bdcmember")});
    forms::storedIn({{Text7, QStringLiteral("Result_bdcmember.block_wno")}});
    filterOnLeave({Text1, Text2, Text3, Text4, Text5, Text6}); // Text1_LostFocus to Text6_LostFocus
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

} // namespace results
