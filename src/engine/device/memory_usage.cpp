/*
 * Blocks that glibc maps on their own are missing from its uordblks and arena figures, so hblkhd
 * joins both sums.
 */
#include "engine/device/memory_usage.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

MemoryUsage MemoryUsage::Read() {
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return {.Allocated = static_cast<std::int64_t>(info.uordblks + info.hblkhd),
            .Reserved = static_cast<std::int64_t>(info.arena + info.hblkhd)};
#else
    return {};
#endif
}

}  // namespace Engine
