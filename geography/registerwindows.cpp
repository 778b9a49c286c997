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
    shell::registerWindow(QStringLiteral("Mast_Ent"), [] { return forms::show<Mast_Ent>(); });
    shell::registerWindow(QStringLiteral("dist"), [] { return forms::show<dist>(); });
    shell::registerWindow(QStringLiteral("Entry"), [] { return forms::show<Entry>(); });
    shell::registerWindow(QStringLiteral("Entry_nigam"), [] { return forms::show<Entry_nigam>(); });
    shell::registerWindow(QStringLiteral("list_frm"), [] { return forms::show<list_frm>(); });
}

} // namespace geography
