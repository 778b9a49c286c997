#include "platform/forms/forms.h"
#include "results/res_pradhan.h"
#include "results/result.h"
#include "results/result_main.h"
#include "results/result_member.h"
#include "results/result_zilamember.h"
#include "shell/registry.h"

namespace results {

// The result windows, by the names the menu shows them under.
void registerWindows()
{
    shell::registerWindow(QStringLiteral("Result"), [] { return forms::show<Result>(); });
    // One window serves the ward and the BDC members and keeps the variant of its load: the
    // item of the other variant closes it and opens it afresh for that variant.
    shell::registerWindow(QStringLiteral("Result_member"), &forms::showServing<Result_member>);
    // Likewise the adhyaksh and upadhyaksh window keeps the post of its load.
    shell::registerWindow(QStringLiteral("Result_main"), &forms::showServing<Result_main>);
    shell::registerWindow(QStringLiteral("Result_Zilamember"),
                          [] { return forms::show<Result_Zilamember>(); });

    // The print windows. The gram panchayat one serves pradhans or ward members as the item
    // that opened it said; the item of the other kind closes it and opens it afresh.
    shell::registerWindow(QStringLiteral("Res_Pradhan"), &forms::showServing<Res_Pradhan>);
    shell::registerWindow(QStringLiteral("Res_bdc"), [] { return forms::show<Res_bdc>(); });
    shell::registerWindow(QStringLiteral("Res_Pres"), [] { return forms::show<Res_Pres>(); });
    shell::registerWindow(QStringLiteral("Res_zila"), [] { return forms::show<Res_zila>(); });
}

} // namespace results
