#pragma once

#include <string>

namespace Game {

/// Which of a worker's speeds a factor scales. Names and numbers are data.
enum class WorkerSpeedMultiplierType { Movement, Interact };

/// A factor on a worker's walking or working speed, added by a bonus, a booster, a totem or a pick-up. A worker keeps
/// one per kind and id. The ids "teleport" and "staircase" override the other walking factors while they last.
struct WorkerSpeedMultiplier {
    WorkerSpeedMultiplierType type = WorkerSpeedMultiplierType::Movement;
    std::string id;  ///< Who added it.
    float multiplier = 0;
    bool timeLimited = false;
    float time = 0;  ///< Seconds left, when time-limited; the worker's movement counts it down.
};

}  // namespace Game
