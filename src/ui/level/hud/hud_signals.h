#pragma once

// What the level's HUD hears from the windows and tutorials over it.

namespace Game {

/// The pause button takes clicks exactly when `Enabled`; a tutorial switches it off while it shows.
struct UIGamePauseButtonToggleSignal {
    bool Enabled = true;
};

}  // namespace Game
