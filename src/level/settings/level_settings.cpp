/*
 * Pairs each member of the level record with a name of the same spelling, so that a Fields object
 * can visit them all. FailCount is among them, though delivery overwrites it when a save is
 * active.
 */
#include "level/settings/level_settings.h"

#include "engine/data/fields.h"

namespace Game {

void LevelSettings::Describe(Fields& fields) {
    fields("Level", Level);
    fields("FullTime", FullTime);
    fields("ChallengeTime", ChallengeTime);
    fields("Hard", Hard);
    fields("StarCapacity", StarCapacity);
    fields("GoalDefinitions", GoalDefinitions);
    fields("ResourcesOnStart", ResourcesOnStart);
    fields("VisibleResourceTypes", VisibleResourceTypes);
    fields("FailCount", FailCount);
    fields("PredictedFailCount", PredictedFailCount);
    fields("UserTime", UserTime);
    fields("ComicsName", ComicsName);
    fields("CustomLevelTrack", CustomLevelTrack);
    fields("ProductionVanBoosterLocked", ProductionVanBoosterLocked);
}

}  // namespace Game
