#pragma once

namespace Game {

/// The level stock changed. Tasks, goals and object availability look at the stock again. The project's window manager
/// declares it, so that the level's HUD can follow it too.
struct ResourceChangedSignal {};

}  // namespace Game
