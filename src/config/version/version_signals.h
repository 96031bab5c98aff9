#pragma once

namespace Game {

/// The game runs a version other than the one that last ran on this device.
struct GameVersionChangedSignal {};

}  // namespace Game
