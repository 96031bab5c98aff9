#pragma once

namespace Game {

/// The coin balance changed.
struct CoinsUpdatedSignal {
    int Count = 0;  ///< The new balance.
    bool UpdateAnalytics = true;
};

/// The balance was written into the save.
struct CoinsSaveSignal {};

}  // namespace Game
