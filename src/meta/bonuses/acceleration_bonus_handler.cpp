/*
 * Turns the start and stop signals of the acceleration bonus into a movement speed multiplier on
 * the workers. The factor is read once in `Construct` and reused for each start. Both signals
 * reach this handler for every kind of bonus, so each method checks the type first.
 */
#include "meta/bonuses/acceleration_bonus_handler.h"

#include "engine/container/signal_bus.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/bonuses/bonus_worker_multipliers.h"
#include "workers/worker_speed_multiplier.h"

namespace Game {

void AccelerationBonusHandler::Construct() {
    _speedMultiplier = BonusWorkerMultipliers::MultiplierOf(*_bonusManager, BonusType::Acceleration);
}

void AccelerationBonusHandler::Initialize() {
    _signalBus->Subscribe(this, &AccelerationBonusHandler::OnStart);
    _signalBus->Subscribe(this, &AccelerationBonusHandler::OnStop);
}

void AccelerationBonusHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void AccelerationBonusHandler::OnStart(const StartBonusSignal& signal) {
    if (signal.BonusType == BonusType::Acceleration) {
        BonusWorkerMultipliers::Add(*_workerManager, {.type = WorkerSpeedMultiplierType::Movement,
                                                      .id = std::string(WorkerSpeedMultiplierIds::BonusAcceleration),
                                                      .multiplier = _speedMultiplier});
    }
}

void AccelerationBonusHandler::OnStop(const StopBonusSignal& signal) {
    if (signal.BonusType == BonusType::Acceleration) {
        // Removal goes by id, so it must be the same id that `OnStart` added, or the workers would
        // keep the boost.
        BonusWorkerMultipliers::Remove(*_workerManager, WorkerSpeedMultiplierIds::BonusAcceleration);
    }
}

}  // namespace Game
