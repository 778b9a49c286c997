// A save that changes or deletes a row the clerk read acts only on that row as it was read: a row
// another workstation changed or deleted since is left as it is, and the save is refused in the
// words every window uses for it (shell/helpers.h).
#pragma once

#include "shell/helpers.h"

#include <QString>

namespace rolls {

// What a save (or a load) found of the row read earlier.
enum class SinceRead {
    AsRead,  // still stored as it was read: the save went through
    Changed, // stored, but no longer as it was read
    Gone,    // no longer stored
};

// The refusal of a save that found the row changed or gone.
inline QString sinceReadRefusal(SinceRead found)
{
    return found == SinceRead::Gone ? shell::recordDeletedText() : shell::recordChangedText();
}

} // namespace rolls
