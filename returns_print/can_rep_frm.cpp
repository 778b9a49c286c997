#include "returns_print/can_rep_frm.h"

namespace returns_print {

// District, block, post and year.
Can_rep_frm::Can_rep_frm()
    : CascadeForm(
          QStringLiteral("Can_rep_frm"), QStringLiteral("Performa1....."),
          {{1, kDistrictCaption}, {2, kBlockCaption}, {3, kDescriptionCaption}, {4, kYearCaption}},
          Cascade{QStringLiteral("Member_view"),
                  {QStringLiteral("dnm"), QStringLiteral("tnm"), QStringLiteral("snm"),
                   QStringLiteral("yr")},
                  QStringLiteral("Member_det_Grouping"),
                  QStringLiteral("Mem_Rep")})
{
}

} // namespace returns_print
