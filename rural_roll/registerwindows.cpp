#include "forms.h"
#include "registry.h"
#include "search1.h"
#include "entry_mod.h"
#include "voter_entry.h"

namespace rural_roll {

// The windows of this subsystem, by the names the menu and other windows show them under.
void registerWindows()
{
    shell::registerWindow(QStringLiteral("search1"), [] { return forms::show<search1>(); });
    shell::registerWindow(QStringLiteral("Entry_Mod"), [] { return forms::show<Entry_Mod>(); });
    shell::registerWindow(QStringLiteral("Voter_Entry"),
                          [] { return forms::show<Voter_Entry>(); });
}

} // namespace rural_roll
