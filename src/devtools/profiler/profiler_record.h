#pragma once

#include <cstdint>
#include <optional>
#include <string>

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

/// The stopwatch of one zone.
class ProfilerRecord {
public:
    explicit ProfilerRecord(bool isDetailed) : IsDetailed(isDetailed) {}
    virtual ~ProfilerRecord() = default;

    void Start();
    void Stop();
    /// Milliseconds, up to now while it runs.
    std::int64_t ElapsedMilliseconds() const;

    virtual std::string ToString() const;

    bool IsDetailed = false;
    std::optional<ProfilerPerformance> Performance;

private:
    double _startSeconds = 0;
    std::optional<double> _stopSeconds;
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

}  // namespace Game
