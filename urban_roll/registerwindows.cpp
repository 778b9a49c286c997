#include "platform/forms/forms.h"
#include "shell/registry.h"
#include "urban_roll/entry_mod_nigam.h"
#include "urban_roll/rep.h"
#include "urban_roll/rep1.h"
#include "urban_roll/voter_entry_nigam.h"
#include "urban_roll/voter_entry_nigam_rev.h"

namespace urban_roll {

// The windows of this subsystem, by the names the menu shows them under.
void registerWindows()
{
    // Roll entry and upkeep (the upkeep window opens from the entry window).
    shell::registerWindow(QStringLiteral("Voter_Entry_nigam"),
                          [] { return forms::show<Voter_Entry_nigam>(); });
    shell::registerWindow(QStringLiteral("Entry_Mod_nigam"),
                          [] { return forms::show<Entry_Mod_nigam>(); });
    // The revision window and the printed rolls.
    shell::registerWindow(QStringLiteral("Voter_Entry_nigam_rev"),
                          [] { return forms::show<Voter_Entry_nigam_rev>(); });
    shell::registerWindow(QStringLiteral("rep"), [] { return forms::show<rep>(); });
    shell::registerWindow(QStringLiteral("rep1"), [] { return forms::show<rep1>(); });
}

} // namespace urban_roll
