#include "entry_mod1.h"
#include "forms.h"
#include "registry.h"
#include "search1.h"

namespace rural_roll {

// The windows of this subsystem, by the names the menu and other windows show them under.
void registerWindows()
{
    shell::registerWindow(QStringLiteral("search1"), [] { return forms::show<search1>(); });
    shell::registerWindow(QStringLiteral("Entry_Mod1"), [] { return forms::show<Entry_Mod1>(); });
}

} // namespace rural_roll
