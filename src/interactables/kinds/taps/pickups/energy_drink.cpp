#include "interactables/kinds/taps/pickups/energy_drink.h"

#include <string>

#include "workers/worker.h"
#include "workers/worker_speed_multiplier.h"

namespace Game {

namespace {

constexpr float EnergyDrinkFactor = 1.5f;

}  // namespace

void GiveEnergyDrink(IWorker& worker, int seconds) {
    // TODO: report EnergyDrinkCollected to the achievements once their event kinds list it.
    worker.AddSpeedMultiplier({WorkerSpeedMultiplierType::Movement, std::string(WorkerSpeedMultiplierIds::EnergyDrink),
                               EnergyDrinkFactor, true, static_cast<float>(seconds)});
}

}  // namespace Game
