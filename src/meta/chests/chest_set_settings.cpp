/*
 * Names the fields of the chest settings for the engine's data layer and selects the sets of a
 * reward day. Each Describe hands pairs of name and member to a Fields object, so the strings are
 * the keys of the data and must stay in step with it even if a member is renamed.
 */
#include "meta/chests/chest_set_settings.h"

#include "engine/data/fields.h"

namespace Game {

void WinStarChestCustomStarSettings::Describe(Fields& fields) {
    fields("LevelIndex", LevelIndex);
    fields("StarCapacity", StarCapacity);
}

void WinStarChestSettings::Describe(Fields& fields) {
    fields("ChestCapacity", ChestCapacity);
    fields("DefaultStarCapacity", DefaultStarCapacity);
    fields("CustomStarSettings", CustomStarSettings);
    fields("TimeResources", TimeResources);
}

// Days count from 1, so day 3 reads entry 2 of the table, whose order must follow the days. Any
// number outside 1 to 7 gets the sets of day 1. The result refers to a member, so it is valid only
// as long as these settings are.
const std::vector<ChestSet>& ChestSetSettings::GetRewardDaySets(int day) const {
    const std::vector<ChestSet>* days[] = {&RewardDay1Sets, &RewardDay2Sets, &RewardDay3Sets, &RewardDay4Sets,
                                           &RewardDay5Sets, &RewardDay6Sets, &RewardDay7Sets};
    return day >= 1 && day <= 7 ? *days[day - 1] : RewardDay1Sets;
}

void ChestSetSettings::Describe(Fields& fields) {
    fields("AdChestSets", AdChestSets);
    fields("SuperAdChestSets", SuperAdChestSets);
    fields("LevelChestSets", LevelChestSets);
    fields("LevelChestCycleSets", LevelChestCycleSets);
    fields("RewardDay1Sets", RewardDay1Sets);
    fields("RewardDay2Sets", RewardDay2Sets);
    fields("RewardDay3Sets", RewardDay3Sets);
    fields("RewardDay4Sets", RewardDay4Sets);
    fields("RewardDay5Sets", RewardDay5Sets);
    fields("RewardDay6Sets", RewardDay6Sets);
    fields("RewardDay7Sets", RewardDay7Sets);
    fields("ChallengeGiftSets", ChallengeGiftSets);
    fields("LevelCompleteCount", LevelCompleteCount);
    fields("LevelChestOverridedLevels", LevelChestOverridedLevels);
    fields("StarChestSets", StarChestSets);
    fields("StarChestCycleSets", StarChestCycleSets);
    fields("SuperAdChestCount", SuperAdChestCount);
    fields("SuperAdEnabled", SuperAdEnabled);
    fields("SuperAdChestShowLevel", SuperAdChestShowLevel);
    fields("EventChests", EventChests);
    fields("ResourcesChestThreshold", ResourcesChestThreshold);
    fields("WinStarChestSettings", WinStarChestSettings);
}

// The chest tables carry the AB prefix in their keys, while the step, the override levels and the
// resources threshold use the same keys as in ChestSetSettings.
void AbChestSetSettings::Describe(Fields& fields) {
    fields("ABAdChestSets", ABAdChestSets);
    fields("ABLevelChestSets", ABLevelChestSets);
    fields("ABLevelChestCycleSets", ABLevelChestCycleSets);
    fields("ABRewardDay1Sets", ABRewardDay1Sets);
    fields("ABRewardDay2Sets", ABRewardDay2Sets);
    fields("ABRewardDay3Sets", ABRewardDay3Sets);
    fields("ABRewardDay4Sets", ABRewardDay4Sets);
    fields("ABRewardDay5Sets", ABRewardDay5Sets);
    fields("ABRewardDay6Sets", ABRewardDay6Sets);
    fields("ABRewardDay7Sets", ABRewardDay7Sets);
    fields("LevelCompleteCount", LevelCompleteCount);
    fields("LevelChestOverridedLevels", LevelChestOverridedLevels);
    fields("ResourcesChestThreshold", ResourcesChestThreshold);
    fields("ABResourcesChests", ABResourcesChests);
}

}  // namespace Game
