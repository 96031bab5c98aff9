#pragma once

#include <cstdint>

namespace Engine {

/// What the process holds of the heap, in bytes. Zero where the platform does not say.
struct MemoryUsage {
    std::int64_t Allocated = 0;  ///< In use by the program.
    std::int64_t Reserved = 0;   ///< Taken from the system, in use or not.

    static MemoryUsage Read();
};

}  // namespace Engine
