#include "dist.h"
#include "entry.h"
#include "entry_nigam.h"
#include "forms.h"
#include "list_frm.h"
#include "mast_ent.h"
#include "registry.h"

namespace geography {

// The windows of this subsystem, by the names the menu shows them under.
void registerWindows()
{
    shell::registerWindow(QStringLiteral("Mast_Ent"), [] { return forms::show<Mast_Ent>(); });
    shell::registerWindow(QStringLiteral("dist"), [] { return forms::show<dist>(); });
    shell::registerWindow(QStringLiteral("Entry"), [] { return forms::show<Entry>(); });
    shell::registerWindow(QStringLiteral("Entry_nigam"),
                          [] { return forms::show<Entry_nigam>(); });
    shell::registerWindow(QStringLiteral("list_frm"), [] { return forms::show<list_frm>(); });
}

} // namespace geography
