#pragma once

#include "devtools/profiler/time_profiler.h"

namespace Game {

/// One operation per kind of game event. A provider turns each into its service's event, or ignores it.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    virtual void FirstInteractionLevelStarted() {}
    /// Milliseconds by zone.
    virtual void TimeProfiler(const std::string& /*profileName*/, const ProfilerTimes& /*records*/) {}
    /// One event a zone.
    virtual void LevelPerformance(const ProfilerRecords& /*records*/) {}
};

/// How the game reports its events: to every provider in turn.
class IGameAnalyticsGroup : public IGameAnalytics {};

}  // namespace Game
