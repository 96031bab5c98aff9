#pragma once

namespace Game {

class IWorker;

/// Speeds the worker's walk up by half for as many seconds as the drink counts.
void GiveEnergyDrink(IWorker& worker, int seconds);

}  // namespace Game
