#pragma once

namespace Game {

/// Lives were restored, loaded or spent, their maximum was raised, or infinite lives were granted.
struct EnergyCountChangedSignal {
    int Count = 0;
    int MaxCount = 0;
};

}  // namespace Game
