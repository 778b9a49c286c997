#include "platform/report/heap.h"

#include <cstdlib> // defines __GLIBC__ where the GNU C library is in use

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace report {

void keepFreedMemory()
{
#if defined(__GLIBC__)
    // Free memory at the top of the heap is kept up to 256 MB, and blocks up to 32 MB (the
    // C library's largest) come from the heap rather than from mappings of their own, which
    // are returned at every free.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}

} // namespace report
