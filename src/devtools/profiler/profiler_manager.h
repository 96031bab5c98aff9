#pragma once

#include <map>

#include "core/prelude.h"
#include "devtools/profiler/time_profiler.h"

namespace Game {

class IGameAnalyticsGroup;

/// Measures the frame rate in half-second windows, and keeps the named profilers that time the steps of loading.
///
///     _profiler->CreateNewProfiler("LevelLoading", true);
///     _profiler->Enter("LevelLoading", "Scene", true);
///     ...
///     _profiler->Finish("LevelLoading", false);
class ProfilerManager final : public Service, public ITickable {
public:
    static constexpr float UpdateRateSeconds = 2;
    static constexpr int TimeToResetMinMaxFps = 20;

    // The figures of the last window, for the overlay and the records, which hold no reference to the manager.
    static inline int FrameCount = 0;
    static inline float FPS = 0;
    static inline float MaxFPS = 0;  ///< 0 until a window has closed since the last reset.
    static inline float MinFPS = 0;

    using OnProfilerUpdated = Event<>;

    /// Raised as each window closes.
    OnProfilerUpdated onProfilerUpdated;

    void Tick() override;

    // Profilers

    /// Replaces a profiler of that name.
    void CreateNewProfiler(const std::string& profileName, bool startTimeProfilerImmediately);
    /// Starts its zone "{name}AllTime". Throws `std::out_of_range` for an unknown name, as do `Finish` and
    /// `GetConclusion`.
    void StartProfiler(const std::string& profileName);
    /// These ignore an unknown profiler.
    void Enter(const std::string& profileName, const std::string& zone, bool isDetailed);
    void EnterLevel(const std::string& profileName, const std::string& zone, int level, std::string type,
                    std::string state, bool isDetailed);
    void Exit(const std::string& profileName, const std::string& zone);
    /// Stops every zone, logs each and forgets the profiler.
    void Finish(const std::string& profileName, bool sendToAnalytics);
    /// The records themselves, gone with `Finish`.
    ProfilerRecords& GetConclusion(const std::string& profileName);

    // Measurements

    /// Milliseconds a frame over a full window; 0 before any frame is counted.
    static float AvgTime();
    /// Megabytes of the heap in use and held, from one reading of its statistics, which walks the allocator's lists.
    struct HeapMegabytes {
        std::int64_t Allocated = 0;
        std::int64_t Reserved = 0;
    };
    static HeapMegabytes GetHeap();
    static std::int64_t GetMemoryAllocated() { return GetHeap().Allocated; }
    static std::int64_t GetMemoryReserved() { return GetHeap().Reserved; }
    /// There is no managed heap: always 0.
    static std::int64_t GetMemoryMono() { return 0; }
    static std::int64_t GetMemoryTotal();

private:
    TimeProfiler* Find(const std::string& profileName);
    void CloseWindow();

    float _dt = 0;
    float _timeToResetMinFpsPassed = 0;
    float _timeToResetMaxFpsPassed = 0;
    std::map<std::string, TimeProfiler, std::less<>> _timeProfilers;

    Inject<IGameAnalyticsGroup> _analyticsSystems;
};

}  // namespace Game
