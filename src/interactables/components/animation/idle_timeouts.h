#pragma once

#include "engine/runtime/random.h"

namespace Game::IdleTimeouts {

/// The wait before an idle replay's first pass: the timeout and up to as much again, so that copies of a prop do
/// not start together; a timeout of 0 or below stands as it is.
inline float FirstWait(float idleTimeout) {
    return idleTimeout + (idleTimeout > 0 ? Engine::Random::Range(0.0f, idleTimeout) : 0);
}

}  // namespace Game::IdleTimeouts
