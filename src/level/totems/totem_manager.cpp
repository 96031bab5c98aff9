/*
 * Adds up totem bonuses by kind and passes each new total on. A signal raises the stored total,
 * which then goes to the workers and, for `Interact` totems, to the interaction bars if there are
 * any. Subscription starts in Construct and ends in Dispose.
 */
#include "level/totems/totem_manager.h"

#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "level/totems/totem_signals.h"
#include "map/workers/i_worker_manager.h"
#include "ui/level/bars/interaction_bar_manager.h"
#include "workers/worker.h"

namespace Game {

namespace {

WorkerSpeedMultiplierType SpeedOf(ETotemType type) {
    return type == ETotemType::Speed ? WorkerSpeedMultiplierType::Movement : WorkerSpeedMultiplierType::Interact;
}

}  // namespace

void TotemManager::Construct() {
    _signalBus->Subscribe(this, &TotemManager::OnTotemEffectStarted);
}

void TotemManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void TotemManager::OnTotemEffectStarted(const TotemEffectStartedSignal& signal) {
    Log::TraceFormat(GameLogTag::Level, "TotemManager: {0} {1}", signal.TotemType, signal.Value);
    float& total = _dictionaryTotemValues[signal.TotemType];
    // Bonuses add rather than multiply: from 1, values of 0.5 and 0.25 give 1.75. The reference
    // writes into the map, so GetTotal sees the new total as well.
    total += signal.Value;
    ApplyToWorkers(signal.TotemType, total);
    if (signal.TotemType == ETotemType::Interact && _interactionBarManager) {
        _interactionBarManager->TotemMultiplier = total;
    }
}

// Takes the whole total, not the latest bonus, so the multiplier already includes the starting 1.
void TotemManager::ApplyToWorkers(ETotemType type, float total) const {
    const WorkerSpeedMultiplierType speed = SpeedOf(type);
    const WorkerSpeedMultiplier multiplier{speed, std::string(WorkerSpeedMultiplierIds::Totem), total, false, 0};
    // A worker keeps the first totem factor of a kind: a later totem raises the total for workers without one.
    for (IWorker* worker : _workerManager->GetAllWorkers(ESubLevelType::Main)) {
        worker->AddSpeedMultiplier(multiplier);
    }
}

}  // namespace Game
