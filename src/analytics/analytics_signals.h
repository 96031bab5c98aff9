#pragma once

namespace Game {

struct AnalyticsLevelProgressSignal {
    int Level = 0;
};

}  // namespace Game
