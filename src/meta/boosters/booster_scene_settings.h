#pragma once

#include <vector>

#include "level/vocabulary/resource_stack.h"
#include "meta/boosters/booster_type.h"

namespace Engine {
class Fields;
}

namespace Game {

/// A level's own record of a booster, handed to every building and object when the booster is staged.
struct BoosterSceneSettings {
    Game::BoosterType BoosterType = Game::BoosterType::None;
    ResourceStacks Resources;
    std::vector<float> FloatParams;

    void Describe(Engine::Fields& fields);
};

}  // namespace Game
