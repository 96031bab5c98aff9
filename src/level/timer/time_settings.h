#pragma once

#include <vector>

#include "level/vocabulary/resource_type.h"

namespace Engine {
class Fields;
}

namespace Game {

struct TimeManagerSettings {
    float ChallengeLevelDecrease = 15;  ///< Seconds taken from every fifth challenge, at most.
    /// Random platforms stop giving time once they gave this share of the full time.
    float MaxPlatrformEmitTimeInPercent = 0.2f;

    void Describe(Engine::Fields& fields);
};

/// What one unit of a resource left in stock is worth in seconds.
struct ResourceTimePair {
    EResourceType Type = EResourceType::Food;
    float Time = 0;

    void Describe(Engine::Fields& fields);
};

struct TimeRestoreSettings {
    std::vector<ResourceTimePair> ResourceTimePairs;
    float DefaultTime = 1;  ///< Seconds a unit of any other kind.
    /// The level is lost when the time reaches it, so the countdown runs on a second past zero.
    float HiddenTime = -1;

    void Describe(Engine::Fields& fields);
};

/// The largest full time that the player was given for a level, kept so that a restart never gets less.
struct LevelTimeSettings {
    int Level = -1;
    float Time = 0;

    void Describe(Engine::Fields& fields);
};

}  // namespace Game
