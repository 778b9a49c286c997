#include "platform/forms/forms.h"
#include "rural_roll/entry_mod.h"
#include "rural_roll/entry_mod1.h"
#include "rural_roll/locationsummary.h"
#include "rural_roll/poll_rep.h"
#include "rural_roll/poll_rep_rev.h"
#include "rural_roll/search1.h"
#include "rural_roll/voter_entry.h"
#include "shell/globals.h"
#include "shell/registry.h"

namespace rural_roll {

// The windows of this subsystem, by the names the menu and other windows show them under.
void registerWindows()
{
    shell::registerWindow(QStringLiteral("search1"), [] { return forms::show<search1>(); });
    // The revision window serves the kind of the item that shows it: an item of another kind
    // closes it and opens it afresh for that kind.
    shell::registerWindow(QStringLiteral("Entry_Mod1"), [] {
        return forms::showServing<Entry_Mod1>(
            [](const Entry_Mod1 &open) { return open.kind().letter == shell::rev_type_gram; });
    });
    // Printed rolls and location-wise counts.
    shell::registerWindow(QStringLiteral("poll_rep"), [] { return forms::show<poll_rep>(); });
    shell::registerWindow(QStringLiteral("poll_rep_rev"),
                          [] { return forms::show<poll_rep_rev>(); });
    shell::registerWindow(QStringLiteral("search"), [] { return forms::show<search>(); });
    shell::registerWindow(QStringLiteral("search_rev"), [] { return forms::show<search_rev>(); });
    shell::registerWindow(QStringLiteral("Entry_Mod"), [] { return forms::show<Entry_Mod>(); });
    shell::registerWindow(QStringLiteral("Voter_Entry"), [] { return forms::show<Voter_Entry>(); });
}

} // namespace rural_roll
