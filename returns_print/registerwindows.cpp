#include "can_frm.h"
#include "per4_frm.h"
#include "per7_rep.h"
#include "registry.h"

namespace returns_print {

// The print choice windows, by the names the menu and the entry windows show them under. A
// window shown for another return than the one it loaded for loads afresh.
void registerWindows()
{
    shell::registerWindow(QStringLiteral("Per4_frm"), [] { return showChoice<Per4_frm>(); });
    shell::registerWindow(QStringLiteral("Per7_rep"), [] { return showChoice<Per7_rep>(); });
    shell::registerWindow(QStringLiteral("can_frm"), [] { return showChoice<can_frm>(); });
}

} // namespace returns_print
