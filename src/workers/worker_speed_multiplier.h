#pragma once

#include <string>
#include <string_view>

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

/// The ids that more than one part of the level knows.
namespace WorkerSpeedMultiplierIds {

/// Overrides every other walking factor, and shows no boost.
constexpr std::string_view Teleport = "teleport";
/// Overrides every other walking factor but the teleport's, and shows no boost.
constexpr std::string_view Staircase = "staircase";
/// The walk out at the end of a level; it shows no boost and keeps none on.
constexpr std::string_view ExitSequence = "exit_sequence";
constexpr std::string_view Totem = "totem";
constexpr std::string_view BonusAcceleration = "bonus.acceleration";
constexpr std::string_view BonusSuperWorker = "bonus.super_worker";
constexpr std::string_view BoosterAcceleration = "booster.acceleration";
constexpr std::string_view BoosterSuperWorker = "booster.super_worker";
/// The pick-up's time-limited speed-up; the registry's choice of the nearest worker passes over workers that have it.
constexpr std::string_view EnergyDrink = "meta.energy_drink";

}  // namespace WorkerSpeedMultiplierIds

}  // namespace Game
