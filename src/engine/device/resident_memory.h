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
    /// Asks the system to back the heap with large pages where it can. A frame's work reaches objects all over the
    /// heap, and on small pages nearly each of them costs a walk through the page tables; a level's frame took
    /// some 10% less time on large ones. The heap grows in pieces that the request does not cover, so it is made again
    /// after each trim.
    static void BackHeapWithLargePages();
    /// Gives each block of `bytes` or more its own pages, handed back to the system as soon as it is freed. The heap
    /// otherwise raises that bound after the first such block is freed, and keeps the next ones among its own pages,
    /// where a freed picture leaves a hole that the system never gets back. The free end of each thread's heap goes
    /// back to the system once it passes twice that size.
    static void MapBlocksAlone(std::int64_t bytes);
    /// Lets all threads share `count` heaps at most, instead of one heap for each thread that allocates. Call it before
    /// other threads start.
    static void LimitHeaps(int count);
};

}  // namespace Engine
