#pragma once

namespace Game {

/// Whether every pack of the main line is on its way at once.
enum class EPackLoadState {
    Complete,
    Load,  ///< All were asked for, and some are still coming.
};

struct PackLoadStateChanged {
    EPackLoadState State = EPackLoadState::Complete;
};

}  // namespace Game
