#include "entry_mod_nigam.h"
#include "forms.h"
#include "registry.h"
#include "voter_entry_nigam.h"

namespace urban_roll {

// The windows of this subsystem, by the names the menu shows them under.
void registerWindows()
{
    // Roll entry and upkeep (the upkeep window opens from the entry window).
    shell::registerWindow(QStringLiteral("Voter_Entry_nigam"),
                          [] { return forms::show<Voter_Entry_nigam>(); });
    shell::registerWindow(QStringLiteral("Entry_Mod_nigam"),
                          [] { return forms::show<Entry_Mod_nigam>(); });
}

} // namespace urban_roll
