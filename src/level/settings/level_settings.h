#pragma once

#include "core/prelude.h"
#include "level/vocabulary/resource_stack.h"

namespace Game {

/// The designer record of one level, shipped with its level pack. The remote balance is laid over it before the level
/// reads it.
struct LevelSettings {
    int Level = 0;                  ///< Counted from 0.
    std::vector<int> FullTime;      ///< Seconds, one entry a step of time assistance.
    int ChallengeTime = 0;          ///< Seconds, when played as a challenge.
    int Hard = 0;                   ///< Above 0 a hard level; the win reward is multiplied by `Hard` + 1.
    std::vector<int> StarCapacity;  ///< Of the win chest.
    std::vector<std::string> GoalDefinitions;
    ResourceStacks ResourcesOnStart;
    std::vector<EResourceType> VisibleResourceTypes;
    int FailCount = 0;           ///< Filled on delivery, from the save.
    int PredictedFailCount = 0;  ///< Failures expected before the resource assistance starts.
    int UserTime = 0;            ///< Seconds that good players take.
    std::string ComicsName;
    std::string CustomLevelTrack;  ///< Empty for the default music.
    bool ProductionVanBoosterLocked = false;

    void Describe(Fields& fields);
};

}  // namespace Game
