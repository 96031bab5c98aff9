#pragma once

namespace Game {

/// Whether the pack loading window opens or has closed.
enum class LevelPackState { Start, End };

/// The pack loading window has begun to show (`Start`), or has finished hiding (`End`). Boosters stop their
/// unlimited time in between.
struct LoadingPackSignal {
    LevelPackState State = LevelPackState::Start;
};

}  // namespace Game
