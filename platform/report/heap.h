// Keeps memory the program frees for its next use instead of handing it back to the system:
// a report written to PDF page by page otherwise returns its page buffers after every page
// and faults them in again. Called once at start, before the first report.
#pragma once

namespace report {

void keepFreedMemory();

} // namespace report
