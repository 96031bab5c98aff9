/*
 * Times one zone and, when it is detailed, notes memory at its start and turns that into growth at
 * its stop. The frame figures come from the static fields of ProfilerManager at the moment of
 * stopping, so they describe the manager's latest windows and not the zone alone.
 */
#include "devtools/profiler/profiler_record.h"

#include <cmath>

#include "devtools/profiler/profiler_manager.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"

namespace Game {

std::string ProfilerPerformance::ToString() const {
    return Engine::Format(
        "avgTime: {0}\navgFPS: {1}\nminFPS: {2}\nmaxFPS: {3}\nmemoryAllocated: {4}MB\nmemoryReserved: "
        "{5}MB\nmemoryMono: "
        "{6}MB",
        AverageTime, AverageFPS, MinFPS, MaxFPS, MemoryAloceted, MemoryReserved, MemoryMono);
}

void ProfilerStopwatch::Start() {
    _startSeconds = Engine::Time::Real();
    _stopSeconds.reset();
}

void ProfilerStopwatch::Stop() {
    _stopSeconds = Engine::Time::Real();
}

// Without a stop time the end is now, so a running zone gives a larger figure at each call. The
// result is rounded to the nearest millisecond: 0.0126 seconds give 13.
std::int64_t ProfilerStopwatch::ElapsedMilliseconds() const {
    const double end = _stopSeconds.value_or(Engine::Time::Real());
    return std::llround((end - _startSeconds) * 1000);
}

void ProfilerRecord::Start() {
    StopWatch.Start();
    Performance.reset();
    if (IsDetailed) {
        const ProfilerManager::HeapMegabytes heap = ProfilerManager::GetHeap();
        // Until Stop runs, these fields hold the starting level and not a growth.
        Performance = ProfilerPerformance{.MemoryAloceted = heap.Allocated,
                                          .MemoryReserved = heap.Reserved,
                                          .MemoryMono = ProfilerManager::GetMemoryMono()};
    }
}

void ProfilerRecord::Stop() {
    // A zone that was left is stopped again when its profiler finishes: its figures stay as they were.
    if (!StopWatch.IsRunning()) {
        return;
    }
    // The clock stops before the heap is read, so that reading adds nothing to the zone's time.
    StopWatch.Stop();
    if (!Performance) {
        return;
    }
    Performance->MinFPS = ProfilerManager::MinFPS;
    Performance->MaxFPS = ProfilerManager::MaxFPS;
    // The midpoint of the two extremes: 30 and 60 give 45.
    Performance->AverageFPS = (Performance->MinFPS + Performance->MaxFPS) * 0.5f;
    Performance->AverageTime = ProfilerManager::AvgTime();
    const ProfilerManager::HeapMegabytes heap = ProfilerManager::GetHeap();
    // 100 megabytes at the start and 130 now leave 30; the figure is negative when memory was
    // released.
    Performance->MemoryAloceted = heap.Allocated - Performance->MemoryAloceted;
    Performance->MemoryReserved = heap.Reserved - Performance->MemoryReserved;
    Performance->MemoryMono = ProfilerManager::GetMemoryMono() - Performance->MemoryMono;
}

std::string ProfilerRecord::ToString() const {
    return Engine::Format("time: {0}ms{1}", ElapsedMilliseconds(), Performance ? "\n" + Performance->ToString() : "");
}

std::string LevelProfilerRecord::ToString() const {
    return Engine::Format("level: {0}\ntype: {1}\nstate: {2}\n{3}", Level, Type, State, ProfilerRecord::ToString());
}

}  // namespace Game
