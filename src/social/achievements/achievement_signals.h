#pragma once

#include <string>
#include <vector>

namespace Game {

/// What the achievements count. Names and numbers are data.
enum class EAchievementEventType {
    LevelComplete = 0,
    ChallengeLevelComplete = 1,
    LevelFailed = 2,
    EventStarted = 3,
    EventLosed = 4,
    EventWon = 5,
    EnergyDrinkCollected = 9,
    SendTeamHelp = 16,
    ReceiveTeamHelp = 17,
    MedalCountIncreased = 18,
    ResourceChestReceived = 19,
    OneSecondRestLevelComplete = 24,
    AllBoostersUsedSimultaneously = 20,
    LevelPassedFor30Seconds = 25,
    DailyRewardReceived = 22,
    CoinRewardReceived = 26,
    SuperHardLevelComplete = 27,
    ExtraTimeUsed = 23,
    HardLevelComplete = 28,
    SuperHardLevelCompleteWithoutBoosters = 30,
    FacebookConnected = 31,
};

/// Something that an achievement counts happened `Count` times.
struct AchievementEventSignal {
    EAchievementEventType EventType = EAchievementEventType::LevelComplete;
    int Count = 1;
    std::vector<std::string> Param;
};

}  // namespace Game
