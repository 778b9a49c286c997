/*
 * Takes in the winner and constituency of a zila panchayat member seat and passes them to
 * storeZilaMemberResult(). The constructor makes the two constituency boxes before it lays them
 * out, filters them and ties them to their columns, since those calls use the pointers.
 */
#include "results/result_zilamember.h"

#include "platform/forms/storedcolumns.h"
#include "results/resultrules.h"

namespace results {

Result_Zilamember::Result_Zilamember()
    : ResultForm(QStringLiteral("Result_Zilamember"), QStringLiteral(" ftyk iapk;r lnL; "), false)
{
    Label5 = label(QStringLiteral("Label5"), QStringLiteral("izknsf'kd fuokZpd {ks«k dzekad"));
    Text2 = textBox(QStringLiteral("Text2"));
    Label6 = label(QStringLiteral("Label6"), QStringLiteral("izknsf'kd fuokZpd {ks«k"));
    Text3 = textBox(QStringLiteral("Text3"));

    // Year, district, winner's name, constituency number, constituency.
    layOut(
        {{Label17, Combo4}, {Label14, Combo1}, {Label3, Text1}, {Label5, Text2}, {Label6, Text3}});
    filterOnLeave({Text1, Text2, Text3}); // Text1_LostFocus to Text3_LostFocus
    // The columns have the same names as the ZilaMemberEntry fields that store() fills from these
    // boxes, so a change to one pairing needs the other changed too.
    forms::storedIn({{Text1, QStringLiteral("Result_Zilamember.can_nm")},
                     {Text2, QStringLiteral("Result_Zilamember.seat_no")},
                     {Text3, QStringLiteral("Result_Zilamember.seat_loc")}});
    forms::nameInMessages(Text2, kSeatNumberBox);
}

void Result_Zilamember::store()
{
    ZilaMemberEntry e;
    e.yr = Combo4->text();
    e.dist = Combo1->text();
    e.can_nm = Text1->text();
    // The constituency number is passed on as text, without a conversion here.
    e.seat_no = Text2->text();
    e.seat_loc = Text3->text();
    storeZilaMemberResult(e);
}

} // namespace results
