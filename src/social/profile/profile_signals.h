#pragma once

namespace Game {

/// The player's name or avatar changed, here or on the backend.
struct ProfileChangedSignal {};

/// The player's medal count, and so the boards' scores, changed.
struct LeaderboardUpdatedSignal {};

}  // namespace Game
