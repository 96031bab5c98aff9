#pragma once

#include "analytics/game_analytics.h"
#include "core/prelude.h"
#include "engine/container/inject.h"

namespace Game {

/// Hands each event to every provider in the order of their binding. A provider that throws ends the round, and the
/// caller hears of it.
class GameAnalyticsGroup final : public Service, public IGameAnalyticsGroup {
public:
    void FirstInteractionLevelStarted() override;
    void TimeProfiler(const std::string& profileName, const ProfilerTimes& records) override;
    void LevelPerformance(const ProfilerRecords& records) override;

private:
    template <class Method, class... Args>
    void ForEach(Method method, const Args&... args) {
        for (IGameAnalytics* system : _analyticSystems) {
            (system->*method)(args...);
        }
    }

    InjectAll<IGameAnalytics> _analyticSystems;
};

}  // namespace Game
