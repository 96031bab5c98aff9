#pragma once

#include "core/prelude.h"
#include "meta/rewards/chest_set.h"

namespace Game {

/// The star capacities of one level's star chest.
struct WinStarChestCustomStarSettings {
    int LevelIndex = 0;
    std::vector<int> StarCapacity;

    void Describe(Fields& fields);
};

/// The star chest of the win window, and its resources chests.
struct WinStarChestSettings {
    int ChestCapacity = 30;
    std::vector<int> DefaultStarCapacity{30, 60, 90};
    std::vector<WinStarChestCustomStarSettings> CustomStarSettings;
    std::vector<ChestSet> TimeResources;

    void Describe(Fields& fields);
};

/// The chest tables of one economy preset.
struct ChestSetSettings {
    std::vector<ChestSetContainer> AdChestSets;
    std::vector<ChestSetContainer> SuperAdChestSets;
    std::vector<ChestSetContainer> LevelChestSets;
    std::vector<ChestSet> LevelChestCycleSets;
    std::vector<ChestSet> RewardDay1Sets;
    std::vector<ChestSet> RewardDay2Sets;
    std::vector<ChestSet> RewardDay3Sets;
    std::vector<ChestSet> RewardDay4Sets;
    std::vector<ChestSet> RewardDay5Sets;
    std::vector<ChestSet> RewardDay6Sets;
    std::vector<ChestSet> RewardDay7Sets;
    std::vector<ChestSetContainer> ChallengeGiftSets;
    int LevelCompleteCount = 10;  ///< Levels between two level chests.
    std::vector<int> LevelChestOverridedLevels{5};
    std::vector<ChestSetContainer> StarChestSets;
    std::vector<ChestSet> StarChestCycleSets;
    int SuperAdChestCount = 10;
    bool SuperAdEnabled = false;
    int SuperAdChestShowLevel = 28;
    std::vector<EventChestSetContainer> EventChests;
    std::vector<int> ResourcesChestThreshold{1000, 1500, 2000};
    Game::WinStarChestSettings WinStarChestSettings;

    /// A day outside the week gives the first day's sets.
    const std::vector<ChestSet>& GetRewardDaySets(int day) const;
    void Describe(Fields& fields);
};

/// A designer's variant of the chest tables, kept for experiments; no chest reads it.
struct AbChestSetSettings {
    std::vector<ChestSetContainer> ABAdChestSets;
    std::vector<ChestSetContainer> ABLevelChestSets;
    std::vector<ChestSet> ABLevelChestCycleSets;
    std::vector<ChestSet> ABRewardDay1Sets;
    std::vector<ChestSet> ABRewardDay2Sets;
    std::vector<ChestSet> ABRewardDay3Sets;
    std::vector<ChestSet> ABRewardDay4Sets;
    std::vector<ChestSet> ABRewardDay5Sets;
    std::vector<ChestSet> ABRewardDay6Sets;
    std::vector<ChestSet> ABRewardDay7Sets;
    int LevelCompleteCount = 10;
    std::vector<int> LevelChestOverridedLevels{5};
    std::vector<int> ResourcesChestThreshold{1000, 1500, 2000};
    std::vector<ChestSet> ABResourcesChests;

    void Describe(Fields& fields);
};

}  // namespace Game
