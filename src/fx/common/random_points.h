#pragma once

#include "engine/math/vector.h"
#include "engine/runtime/random.h"

namespace Game {

/// A point drawn evenly from the ball of radius 1, for the jitter of a flight's curve.
inline Engine::Vector3 RandomInsideUnitSphere() {
    while (true) {
        const Engine::Vector3 point{Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
                                    Engine::Random::Range(-1.0f, 1.0f)};
        if (point.X * point.X + point.Y * point.Y + point.Z * point.Z <= 1) {
            return point;
        }
    }
}

}  // namespace Game
