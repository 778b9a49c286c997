#include "returns_print/can_frm.h"
#include "returns_print/can_rep_frm.h"
#include "returns_print/per1_frm.h"
#include "returns_print/per34_rep.h"
#include "returns_print/per3_rep.h"
#include "returns_print/per4_frm.h"
#include "returns_print/per7_rep.h"
#include "shell/registry.h"

namespace returns_print {

// The print choice windows, by the names the menu and the entry windows show them under. A
// window shown for another return than the one it loaded for loads afresh.
void registerWindows()
{
    shell::registerWindow(QStringLiteral("Per4_frm"), &forms::showServing<Per4_frm>);
    shell::registerWindow(QStringLiteral("Per7_rep"), &forms::showServing<Per7_rep>);
    shell::registerWindow(QStringLiteral("can_frm"), &forms::showServing<can_frm>);
    shell::registerWindow(QStringLiteral("Per1_frm"), &forms::showServing<Per1_frm>);
    shell::registerWindow(QStringLiteral("Per3_rep"), &forms::showServing<Per3_rep>);
    shell::registerWindow(QStringLiteral("Per34_rep"), &forms::showServing<Per34_rep>);
    // The members' report has no menu item: it is shown by name.
    shell::registerWindow(QStringLiteral("Can_rep_frm"), &forms::showServing<Can_rep_frm>);
}

} // namespace returns_print
