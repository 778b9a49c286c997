#include "forms.h"
#include "registry.h"
#include "result.h"
#include "result_member.h"

namespace results {

// The result windows, by the names the menu shows them under.
void registerWindows()
{
    shell::registerWindow(QStringLiteral("Result"), [] { return forms::show<Result>(); });
    // One window serves the ward and the BDC members and keeps the variant of its load: the
    // item of the other variant closes it and opens it afresh for that variant.
    shell::registerWindow(QStringLiteral("Result_member"), [] {
        if (Result_member *open = forms::loaded<Result_member>(); open && !open->servesFlags())
            open->unload();
        return forms::show<Result_member>();
    });
}

} // namespace results
