#pragma once

#include <chrono>

#include "engine/data/date_time.h"

namespace Game {

/// The system's clock: the build tools run without the engine, whose clock is the game's.
inline Engine::DateTime WallClockUtcNow() {
    using namespace std::chrono;
    return Engine::DateTime::FromUnixMilliseconds(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace Game
