#include "platform/runtime/memory_pools.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qd {

void ConfigureMemoryPools() {
#if defined(__GLIBC__)
    // The main thread's pool and one for all the others: the renderer, the clip decoders and the backend.
    mallopt(M_ARENA_MAX, 2);
    // The C library's own starting value, held there. Left to itself it rises to the largest block freed so far,
    // after which each clip's frames and buffers are carved from the pools, and the holes that they leave among
    // smaller blocks stay resident: a long session held some 50 MiB more than it used, and grew for twenty duels.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void ReturnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace qd
