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
    shell::registerServingWindows<NOM_PAPER, Per11, Performa3, Perform3>();
    shell::registerWindow(QStringLiteral("NOM_DET"), [] { return showReturnOfMode<NOM_DET>(); });
    shell::registerWindow(QStringLiteral("Performa34"),
                          [] { return showReturnOfMode<Performa34>(); });
}

} // namespace returns_1_3
