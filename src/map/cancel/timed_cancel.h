#pragma once

namespace Game {

/// How long a walk or a held button can be taken back, in seconds of real time.
inline constexpr double CancelLifetimeSeconds = 10;

}  // namespace Game
