#pragma once

#include <string>

#include "engine/async/promise.h"

namespace Engine {
class Owner;
}

namespace Game {

/// Loads a scene for a game state. Resolves true once it is loaded, or false when it could not be (logged), and then
/// the old scene stays. Nothing runs once the owner is gone.
// TODO: go through the queued scene switch of the content services once they exist.
Engine::Promise<bool> SwitchScene(Engine::Owner& owner, const std::string& name);

}  // namespace Game
