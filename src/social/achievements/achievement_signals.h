#pragma once

#include <string>
#include <vector>

namespace Game {

/// What the achievements count. Names and numbers are data: the designer list refers to the numbers.
enum class EAchievementEventType {
    LevelComplete = 0,
    ChallengeLevelComplete = 1,
    LevelFailed = 2,
    EventStarted = 3,
    EventLosed = 4,
    EventWon = 5,
    JoinTeam = 6,
    CreateTeam = 7,
    ResourceOver100 = 8,
    EnergyDrinkCollected = 9,
    TaskCompleted = 10,
    TaskCancelled = 11,
    BonusUsed = 12,
    BoosterUsed = 13,
    EnergyStorageIsFull = 14,
    EnergyStorageIsEmpty = 15,
    SendTeamHelp = 16,
    ReceiveTeamHelp = 17,
    MedalCountIncreased = 18,
    ResourceChestReceived = 19,
    AllBoostersUsedSimultaneously = 20,
    SendTeamMessage = 21,  ///< Nothing fires it.
    DailyRewardReceived = 22,
    ExtraTimeUsed = 23,
    OneSecondRestLevelComplete = 24,
    LevelPassedFor30Seconds = 25,
    CoinRewardReceived = 26,
    SuperHardLevelComplete = 27,
    HardLevelComplete = 28,
    TaskCreated = 29,
    SuperHardLevelCompleteWithoutBoosters = 30,
    FacebookConnected = 31,
};

/// Something that an achievement counts happened `Count` times. Whoever fires it never names an achievement.
struct AchievementEventSignal {
    EAchievementEventType EventType = EAchievementEventType::LevelComplete;
    int Count = 1;
    std::vector<std::string> Param;
};

/// An achievement's counter moved; `Count` may be past `MaxCount`.
struct AchievementProgressSignal {
    int Count = 0;
    int MaxCount = 0;
    std::string AchievementId;
    /// The achievement's id at the game service.
    std::string SocialId;
    /// Its report at the game service must survive restarts.
    bool Reliable = true;
};

/// An achievement's counter reached its target. Announced again for reached ones after the save was replaced.
struct AchievementUnlockedSignal {
    std::string AchievementId;
};

}  // namespace Game
