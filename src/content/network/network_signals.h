#pragma once

namespace Game {

/// Listeners read the new state from `NetworkManager`.
struct NetworkStatusChangedSignal {};

/// A download failed for want of a network.
struct NetworkErrorSignal {};

/// Asks for a probe at the end of the frame.
struct NetworkForceCheckSignal {};

/// An attempt to synchronise the clock has ended, with or without success.
struct NetworkTimeReloadedSignal {};

}  // namespace Game
