#pragma once

namespace Game {

/// The player's stars were counted up or down.
struct StarsUpdatedSignal {
    int Count = 0;
};

}  // namespace Game
