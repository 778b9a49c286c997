/*
 * Supplies the fixed cascade for Per34_rep; the column order yr, dnm, tnm must match both the
 * boxes from top to bottom and the parameters of Per34_Grouping.
 */
#include "returns_print/per34_rep.h"

namespace returns_print {

Per34_rep::Per34_rep()
    : CascadeForm(QStringLiteral("Per34_rep"), QStringLiteral("Performa34....."),
                  {{1, kYearCaption}, {2, kDistrictCaption}, {3, kBlockCaption}},
                  Cascade{QStringLiteral("Performa34"),
                          {QStringLiteral("yr"), QStringLiteral("dnm"), QStringLiteral("tnm")},
                          QStringLiteral("Per34_Grouping"),
                          QStringLiteral("Can_Det_Rep34")})
{
}

} // namespace returns_print
