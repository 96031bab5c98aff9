#include "analytics/game_analytics_group.h"

namespace Game {

void GameAnalyticsGroup::FirstInteractionLevelStarted() {
    ForEach(&IGameAnalytics::FirstInteractionLevelStarted);
}

void GameAnalyticsGroup::TimeProfiler(const std::string& profileName, const ProfilerTimes& records) {
    ForEach(&IGameAnalytics::TimeProfiler, profileName, records);
}

void GameAnalyticsGroup::LevelPerformance(const ProfilerRecords& records) {
    ForEach(&IGameAnalytics::LevelPerformance, records);
}

}  // namespace Game
