#include "returns_4_10/performa10.h"
#include "returns_4_10/performa41.h"
#include "returns_4_10/performa42.h"
#include "returns_4_10/performa5.h"
#include "returns_4_10/performa6.h"
#include "returns_4_10/performa7.h"
#include "returns_4_10/performa8.h"
#include "returns_4_10/performa81.h"
#include "returns_4_10/performa82.h"
#include "returns_4_10/performa91.h"
#include "returns_4_10/performa92.h"
#include "shell/registry.h"

namespace returns_4_10 {

// The windows of this subsystem, by the names the menu shows them under. A window keeps the
// mode of its load: a menu item for the other mode closes it and opens it afresh.
void registerWindows()
{
    shell::registerWindow(QStringLiteral("Performa41"), [] { return showEntry<Performa41>(); });
    shell::registerWindow(QStringLiteral("Performa42"), [] { return showEntry<Performa42>(); });
    shell::registerWindow(QStringLiteral("Performa5"), [] { return showEntry<Performa5>(); });
    shell::registerWindow(QStringLiteral("Performa10"), [] { return showEntry<Performa10>(); });
    shell::registerWindow(QStringLiteral("Performa7"), [] { return showEntry<Performa7>(); });
    shell::registerWindow(QStringLiteral("Performa6"), [] { return showEntry<Performa6>(); });
    shell::registerWindow(QStringLiteral("Performa8"), [] { return showEntry<Performa8>(); });
    shell::registerWindow(QStringLiteral("Performa81"), [] { return showEntry<Performa81>(); });
    shell::registerWindow(QStringLiteral("Performa82"), [] { return showEntry<Performa82>(); });
    shell::registerWindow(QStringLiteral("Performa91"), [] { return showEntry<Performa91>(); });
    shell::registerWindow(QStringLiteral("Performa92"), [] { return showEntry<Performa92>(); });
}

} // namespace returns_4_10
