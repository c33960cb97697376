#include "platform/runtime/memory_pools.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qd {

void ShareMemoryPools() {
#if defined(__GLIBC__)
    // The main thread's pool and one for all the others: the renderer, the clip decoders and the backend.
    mallopt(M_ARENA_MAX, 2);
#endif
}

} // namespace qd
