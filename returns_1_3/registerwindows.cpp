#include "returns_1_3/nom_det.h"
#include "returns_1_3/nom_paper.h"
#include "returns_1_3/per11.h"
#include "returns_1_3/perform3.h"
#include "returns_1_3/performa3.h"
#include "returns_1_3/performa34.h"
#include "shell/registry.h"

namespace returns_1_3 {

// The windows of this subsystem, by the names the menu shows them under. A window that serves
// several returns keeps the return and mode of its load: a menu item for another one closes it
// and opens it afresh.
void registerWindows()
{
    shell::registerWindow(QStringLiteral("NOM_PAPER"), [] { return showReturn<NOM_PAPER>(); });
    shell::registerWindow(QStringLiteral("Per11"), [] { return showReturn<Per11>(); });
    shell::registerWindow(QStringLiteral("NOM_DET"), [] { return showReturnOfMode<NOM_DET>(); });
    shell::registerWindow(QStringLiteral("Performa34"),
                          [] { return showReturnOfMode<Performa34>(); });
    shell::registerWindow(QStringLiteral("Performa3"), [] { return showReturn<Performa3>(); });
    shell::registerWindow(QStringLiteral("Perform3"), [] { return showReturn<Perform3>(); });
}

} // namespace returns_1_3
