#pragma once

namespace Game {

class ChancedRandom {
public:
    /// True with a probability of `chance` percent: never at 0 or below, always at 100 or above.
    static bool Chance(int chance);
};

}  // namespace Game
