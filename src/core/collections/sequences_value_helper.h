#pragma once

#include "engine/math/vector.h"

namespace Game {

/// Round-robin values that every caller shares for the whole run, so that workers gathering around one point scatter
/// in turns rather than all at once the same way.
class SequencesValueHelper {
public:
    /// The next of eight directions in the plane; each points roughly away from the one before.
    static Engine::Vector3 NextValueOnRound();
    /// The next of ten start delays, 0 to 1.215 s.
    static float NextValueDelay();
};

}  // namespace Game
