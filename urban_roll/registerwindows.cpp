#include "forms.h"
#include "registry.h"

namespace urban_roll {

// The windows of this subsystem, by the names the menu shows them under.
void registerWindows()
{
}

} // namespace urban_roll
