#include "shared/platform/memory.h"
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace nv::platform {

void tuneAllocator()
{
#if defined(__GLIBC__)
    // Setting either threshold turns off their automatic growth.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
#endif
}

void releaseFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace nv::platform
