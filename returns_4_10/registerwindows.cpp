#include "returns_4_10/performa10.h"
#include "returns_4_10/performa41.h"
#include "returns_4_10/performa42.h"
#include "returns_4_10/performa5.h"
#include "returns_4_10/performa6.h"
#include "returns_4_10/performa7.h"
#include "returns_4_10/performa8.h"
#include "returns_4_10/performa81.h"
#include "returns_4_10/performa82.h"
#include "returns_4_10/performa91.h"
#include "returns_4_10/performa92.h"
#include "shell/registry.h"

namespace returns_4_10 {

// The windows of this subsystem, by the names the menu shows them under. A window keeps the
// mode of its load: a menu item for the other mode closes it and opens it afresh.
void registerWindows()
{
    shell::registerServingWindows<Performa41, Performa42, Performa5, Performa10, Performa7,
                                  Performa6, Performa8, Performa81, Performa82, Performa91,
                                  Performa92>();
}

} // namespace returns_4_10
