#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/ordered_map.h"

namespace Game {

/// How the frame rate and the memory went while a detailed zone ran.
struct ProfilerPerformance {
    float AverageTime = 0;  ///< Milliseconds a frame.
    float AverageFPS = 0;
    float MinFPS = 0;
    float MaxFPS = 0;
    /// Whole megabytes: at the start of the zone, and its growth once it stops.
    std::int64_t MemoryAloceted = 0;
    std::int64_t MemoryReserved = 0;
    std::int64_t MemoryMono = 0;

    std::string ToString() const;
};

/// Milliseconds of real time between a start and a stop, or up to now while it runs.
class ProfilerStopwatch {
public:
    void Start();
    void Stop();
    bool IsRunning() const { return !_stopSeconds; }
    std::int64_t ElapsedMilliseconds() const;

private:
    double _startSeconds = 0;
    std::optional<double> _stopSeconds;
};

/// The stopwatch of one zone.
class ProfilerRecord {
public:
    explicit ProfilerRecord(bool isDetailed) : IsDetailed(isDetailed) {}
    virtual ~ProfilerRecord() = default;

    void Start();
    void Stop();
    std::int64_t ElapsedMilliseconds() const { return StopWatch.ElapsedMilliseconds(); }

    virtual std::string ToString() const;

    bool IsDetailed = false;
    ProfilerStopwatch StopWatch;
    std::optional<ProfilerPerformance> Performance;
};

/// A zone that times the loading of a level.
class LevelProfilerRecord final : public ProfilerRecord {
public:
    LevelProfilerRecord(bool isDetailed, int level, std::string type, std::string state)
        : ProfilerRecord(isDetailed), Level(level), Type(std::move(type)), State(std::move(state)) {}

    std::string ToString() const override;

    int Level = 0;
    std::string Type;
    std::string State;
};

/// By zone, in the order in which the zones were first entered.
using ProfilerRecords = Engine::OrderedMap<std::string, std::shared_ptr<ProfilerRecord>>;
/// Milliseconds by zone.
using ProfilerTimes = Engine::OrderedMap<std::string, std::int64_t>;

}  // namespace Game
