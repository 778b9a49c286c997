/*
 * Gathers the subsystems that are built behind a single call, made once by main after the
 * application object exists and before the first window is shown. The same macro guards a
 * subsystem's declaration and its call, so one left out of the build leaves no reference for the
 * linker, while a macro set without the subsystem linked in stops the build at link time. A new
 * subsystem needs both blocks, under one macro.
 */
#include "app/registerall.h"

// Each subsystem that is built defines registerWindows() in its own namespace.

#ifdef KESTAVO_WITH_GEOGRAPHY
namespace geography {
void registerWindows();
}
#endif
#ifdef KESTAVO_WITH_RURAL_ROLL
namespace rural_roll {
void registerWindows();
}
#endif
#ifdef KESTAVO_WITH_URBAN_ROLL
namespace urban_roll {
void registerWindows();
}
#endif
#ifdef KESTAVO_WITH_SEATS_MEMBERS
namespace seats_members {
void registerWindows();
}
#endif
#ifdef KESTAVO_WITH_RETURNS_1_3
namespace returns_1_3 {
void registerWindows();
}
#endif
#ifdef KESTAVO_WITH_RETURNS_4_10
namespace returns_4_10 {
void registerWindows();
}
#endif
#ifdef KESTAVO_WITH_RETURNS_PRINT
namespace returns_print {
void registerWindows();
}
#endif
#ifdef KESTAVO_WITH_RESULTS
namespace results {
void registerWindows();
}
#endif

namespace app {

void registerAllWindows()
{
#ifdef KESTAVO_WITH_GEOGRAPHY
    geography::registerWindows();
#endif
#ifdef KESTAVO_WITH_RURAL_ROLL
    rural_roll::registerWindows();
#endif
#ifdef KESTAVO_WITH_URBAN_ROLL
    urban_roll::registerWindows();
#endif
#ifdef KESTAVO_WITH_SEATS_MEMBERS
    seats_members::registerWindows();
#endif
#ifdef KESTAVO_WITH_RETURNS_1_3
    returns_1_3::registerWindows();
#endif
#ifdef KESTAVO_WITH_RETURNS_4_10
    returns_4_10::registerWindows();
#endif
#ifdef KESTAVO_WITH_RETURNS_PRINT
    returns_print::registerWindows();
#endif
#ifdef KESTAVO_WITH_RESULTS
    results::registerWindows();
#endif
}

} // namespace app
