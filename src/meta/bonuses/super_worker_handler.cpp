/*
 * Runs the super-worker bonus between its start and stop signals. The start tells the bonus
 * providers on the map about the bonus and adds an interaction speed multiplier through the worker
 * manager; the stop undoes both, then asks for a fresh look at paths and resources.
 */
#include "meta/bonuses/super_worker_handler.h"

#include "engine/container/signal_bus.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/providers/bonus_provider.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/paths/path_changed_signal.h"
#include "map/resources/resource_changed_signal.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/bonuses/bonus_worker_multipliers.h"
#include "workers/worker_speed_multiplier.h"

namespace Game {

// The multiplier is read once here and kept, so later starts use the same value.
void SuperWorkerHandler::Construct() {
    _interactMultiplier = BonusWorkerMultipliers::MultiplierOf(*_bonusManager, BonusType::SuperWorker);
}

void SuperWorkerHandler::Initialize() {
    _signalBus->Subscribe(this, &SuperWorkerHandler::OnStart);
    _signalBus->Subscribe(this, &SuperWorkerHandler::OnStop);
}

void SuperWorkerHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

// Walks the targets and passes on those that also implement IBonusProvider; the cast gives null
// for the rest, which are skipped.
void SuperWorkerHandler::ForEachBonusProvider(const std::function<void(IBonusProvider&)>& action) const {
    const std::vector<IInteractableTarget*> targets = _interactableManager->GetInteractableTargets();
    for (IInteractableTarget* target : targets) {
        if (auto* provider = dynamic_cast<IBonusProvider*>(target)) {
            action(*provider);
        }
    }
}

void SuperWorkerHandler::OnStart(const StartBonusSignal& signal) {
    if (signal.BonusType != BonusType::SuperWorker) {
        return;
    }
    ForEachBonusProvider(
        [&](IBonusProvider& provider) { provider.AppliedBonus(BonusType::SuperWorker, *_resourceStacks); });
    // The id is the handle for taking the multiplier off: OnStop must pass the same one.
    BonusWorkerMultipliers::Add(*_workerManager, {.type = WorkerSpeedMultiplierType::Interact,
                                                  .id = std::string(WorkerSpeedMultiplierIds::BonusSuperWorker),
                                                  .multiplier = _interactMultiplier});
}

void SuperWorkerHandler::OnStop(const StopBonusSignal& signal) {
    if (signal.BonusType != BonusType::SuperWorker) {
        return;
    }
    ForEachBonusProvider([](IBonusProvider& provider) { provider.RemoveBonus(BonusType::SuperWorker); });
    BonusWorkerMultipliers::Remove(*_workerManager, WorkerSpeedMultiplierIds::BonusSuperWorker);
    // Tasks and availability are checked again against the full costs.
    _signalBus->Fire(PathChangedSignal{});
    // Fired after both removals, so that listeners no longer meet the bonus.
    _signalBus->Fire(ResourceChangedSignal{});
}

}  // namespace Game
