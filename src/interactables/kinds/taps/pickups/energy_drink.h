#pragma once

namespace Engine {
class SignalBus;
}

namespace Game {

class IWorker;

/// Speeds the worker's walk up by half for as many seconds as the drink counts, and tells the achievements.
void GiveEnergyDrink(Engine::SignalBus& signalBus, IWorker& worker, int seconds);

}  // namespace Game
