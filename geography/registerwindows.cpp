#include "geography/dist.h"
#include "geography/entry.h"
#include "geography/entry_nigam.h"
#include "geography/list_frm.h"
#include "geography/mast_ent.h"
#include "platform/forms/forms.h"
#include "shell/registry.h"

namespace geography {

// The windows of this subsystem, by the names the menu shows them under.
void registerWindows()
{
    shell::registerForm<Mast_Ent>(QStringLiteral("Mast_Ent"));
    shell::registerForm<dist>(QStringLiteral("dist"));
    shell::registerForm<Entry>(QStringLiteral("Entry"));
    shell::registerForm<Entry_nigam>(QStringLiteral("Entry_nigam"));
    shell::registerForm<list_frm>(QStringLiteral("list_frm"));
}

} // namespace geography
