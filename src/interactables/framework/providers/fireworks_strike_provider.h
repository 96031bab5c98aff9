#pragma once

#include "engine/math/vector.h"

namespace Game {

/// A level object that firework rockets can hit.
class IFireworksStrikeProvider {
public:
    virtual ~IFireworksStrikeProvider() = default;

    virtual bool CanBeFireworkRocketTarget() const = 0;
    virtual void OnFireworkRocketHit() = 0;
    /// Whether the hit moves the object on to its next state.
    virtual bool TryChangeStateAfterFireworkRocketHit() = 0;
    /// Where the resources a hit knocks loose appear.
    virtual Engine::Vector3 GetTapResourceSpawnPosition() const = 0;
};

}  // namespace Game
