/*
 * Turns one collected drink into an achievement event and a timed movement multiplier for the
 * given worker.
 */
#include "interactables/kinds/taps/pickups/energy_drink.h"

#include <string>

#include "engine/container/signal_bus.h"
#include "social/achievements/achievement_signals.h"
#include "workers/worker.h"
#include "workers/worker_speed_multiplier.h"

namespace Game {

namespace {

constexpr float EnergyDrinkFactor = 1.5f;

}  // namespace

void GiveEnergyDrink(SignalBus& signalBus, IWorker& worker, int seconds) {
    // Reports one drink whatever its strength: a drink of 30 seconds still counts as 1, and the
    // seconds go into the multiplier's duration.
    signalBus.Fire(AchievementEventSignal{EAchievementEventType::EnergyDrinkCollected, 1, {}});
    worker.AddSpeedMultiplier({WorkerSpeedMultiplierType::Movement, std::string(WorkerSpeedMultiplierIds::EnergyDrink),
                               EnergyDrinkFactor, true, static_cast<float>(seconds)});
}

}  // namespace Game
