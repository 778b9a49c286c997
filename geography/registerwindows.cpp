#include "forms.h"
#include "registry.h"

namespace geography {

// The windows of this subsystem, by the names the menu shows them under.
void registerWindows()
{
}

} // namespace geography
