// Registers the windows of every subsystem that is built with the shell's window registry.
#pragma once

namespace app {
void registerAllWindows();
}
