#pragma once

#include "meta/boosters/booster_type.h"

namespace Engine {
class Fields;
}

namespace Game {

/// The booster advised for a level; the save keeps the last one, so that a reopened briefing advises the same.
struct BriefingRecommendedBooster {
    int Level = -1;
    Game::BoosterType BoosterType = Game::BoosterType::None;

    void Describe(Engine::Fields& fields);
};

}  // namespace Game
