#pragma once

#include <cstdint>

namespace Engine {

/// How much of the process is in memory, in bytes: the heap, the code, the driver's buffers and all. Zero where the
/// platform does not say. Reading it asks the system, so it is not for every frame.
struct ResidentMemory {
    std::int64_t Now = 0;
    /// The most that was ever resident at once.
    std::int64_t Peak = 0;

    static ResidentMemory Read();
    /// Hands the pages that the heap holds free back to the system, which a heap otherwise keeps for its next
    /// allocations. It takes a moment: for the end of a scene, not for every frame.
    static void ReturnFreePages();
    /// Lets go of the code of the program and its libraries that is in memory, which comes back from their files,
    /// mostly from the system's cache of them, as it runs: what ran once need not stay, such as a software graphics
    /// driver's compiler, whose tens of megabytes of code a scene's first pictures touch. It returns at once and is
    /// done some milliseconds later.
    static void ReleaseIdleCode();
    /// Gives each block of `bytes` or more its own pages, handed back to the system as soon as it is freed. The heap
    /// otherwise raises that bound after the first such block is freed, and keeps the next ones among its own pages,
    /// where a freed picture leaves a hole that the system never gets back.
    static void MapBlocksAlone(std::int64_t bytes);
};

}  // namespace Engine
