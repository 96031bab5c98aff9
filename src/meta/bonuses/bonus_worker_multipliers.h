#pragma once

#include <string_view>

#include "meta/boosters/booster_type.h"

namespace Game {

class BonusManager;
class IWorkerManager;
struct WorkerSpeedMultiplier;

/// What the bonus effects share: the strength of a kind, and the speed factors of the ordinary workers.
class BonusWorkerMultipliers {
public:
    /// The designer's multiplier of the kind, 1 when the table has no such bonus.
    static float MultiplierOf(const BonusManager& manager, BonusType type);
    static void Add(const IWorkerManager& workerManager, const WorkerSpeedMultiplier& multiplier);
    static void Remove(const IWorkerManager& workerManager, std::string_view id);
};

}  // namespace Game
