#pragma once

namespace Game {

/// A comic bubble has opened over the level.
struct ComicsOpenSignal {};

/// The comic bubble has closed.
struct ComicsCloseSignal {};

}  // namespace Game
