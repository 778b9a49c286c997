#include "platform/forms/forms.h"
#include "shell/globals.h"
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
    // The revision window serves the kind of the item that shows it: an item of another kind
    // closes it and opens it afresh for that kind. Then the printed rolls.
    shell::registerWindow(QStringLiteral("Voter_Entry_nigam_rev"), [] {
        return forms::showServing<Voter_Entry_nigam_rev>([](const Voter_Entry_nigam_rev &open) {
            const std::optional<rolls::RevisionKind> chosen = rolls::revisionKind(shell::rev_type);
            return open.kind().has_value() == chosen.has_value() &&
                   (!chosen || open.kind()->letter == chosen->letter);
        });
    });
    shell::registerWindow(QStringLiteral("rep"), [] { return forms::show<rep>(); });
    shell::registerWindow(QStringLiteral("rep1"), [] { return forms::show<rep1>(); });
}

} // namespace urban_roll
