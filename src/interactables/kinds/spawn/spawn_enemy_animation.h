#pragma once

#include <functional>
#include <string>

#include "core/prelude.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

/// How an enemy spawner's figure throws: the clip played once for a throw, the one looped after it, and whether the
/// enemy leaves the hand at an event of the throw or at its end.
struct SpawnEnemyAnimation {
    std::string DropAnimationName = "throw";
    std::string IdleAnimationName = "idle";
    bool SpawnOnEvent = true;

    void Describe(Fields& fields);

    /// Plays the throw on `figure` and queues the idle loop after it; `release` runs as the enemy leaves the hand. A
    /// spawner without a figure, or with none that knows the throw, releases at once, so that no enemy waits for ever.
    void Throw(Engine::FigurePlayer* figure, const Owner* owner, const std::function<void()>& release) const;
};

}  // namespace Game
