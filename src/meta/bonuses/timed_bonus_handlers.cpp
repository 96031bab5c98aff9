/*
 * Holds the reactions of three bonuses to the start and stop signals. Acceleration and super
 * worker put a multiplier with a fixed id on the ordinary workers and later remove it by that id;
 * super worker also informs the bonus providers among the interactable targets. Quick resources
 * has no stop, since it pays into the stock once. The signals are shared by the bonus kinds, so a
 * handler first checks the kind and ignores the others.
 */
#include "meta/bonuses/timed_bonus_handlers.h"

#include <cmath>

#include "engine/container/signal_bus.h"
#include "interactables/framework/interactable_target.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/paths/path_changed_signal.h"
#include "map/resources/i_resource_manager.h"
#include "map/resources/resource_changed_signal.h"
#include "map/workers/i_worker_manager.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/bonuses/bonus_provider.h"
#include "meta/bonuses/bonus_signals.h"
#include "workers/worker.h"
#include "workers/worker_speed_multiplier.h"

namespace Game {

namespace {

// A bonus that the manager does not know gives 1, which leaves a speed unchanged when multiplied.
float MultiplierOf(const BonusManager& manager, BonusType type) {
    const std::shared_ptr<IBonus> bonus = manager.GetBonus(type);
    return bonus ? bonus->BalanceSettings().Multiplier : 1;
}

// Visits the workers of every sub-level but acts on the plain Worker type alone, so other worker
// types keep their speed. Adding and removing both go through here and so pick workers by the same
// test.
template <class Action>
void ForOrdinaryWorkers(const IWorkerManager& workerManager, Action action) {
    for (IWorker* worker : workerManager.GetAllWorkersOnAllSubLevel()) {
        if (worker->GetWorkerType() == EWorkerType::Worker) {
            action(*worker);
        }
    }
}

// Matches by id, not by value or type, so multipliers from other sources stay on the worker even
// when their numbers are equal.
void RemoveMultiplier(const IWorkerManager& workerManager, std::string_view id) {
    ForOrdinaryWorkers(workerManager, [id](IWorker& worker) {
        worker.RemoveSpeedMultiplier([id](const WorkerSpeedMultiplier& multiplier) { return multiplier.id == id; });
    });
}

}  // namespace

// Acceleration

void AccelerationBonusHandler::Construct() {
    // Read once at construction; OnStart uses this kept value and does not ask the manager again.
    _speedMultiplier = MultiplierOf(*_bonusManager, BonusType::Acceleration);
}

void AccelerationBonusHandler::Initialize() {
    _signalBus->Subscribe(this, &AccelerationBonusHandler::OnStart);
    _signalBus->Subscribe(this, &AccelerationBonusHandler::OnStop);
}

void AccelerationBonusHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void AccelerationBonusHandler::OnStart(const StartBonusSignal& signal) {
    if (signal.BonusType != BonusType::Acceleration) {
        return;
    }
    // Changes the Movement multiplier only; the super-worker bonus uses Interact, and the ids
    // differ, so the two can run together and end separately.
    ForOrdinaryWorkers(*_workerManager, [this](IWorker& worker) {
        worker.AddSpeedMultiplier({.type = WorkerSpeedMultiplierType::Movement,
                                   .id = std::string(WorkerSpeedMultiplierIds::BonusAcceleration),
                                   .multiplier = _speedMultiplier});
    });
}

void AccelerationBonusHandler::OnStop(const StopBonusSignal& signal) {
    // Workers without this multiplier simply have nothing that matches the id.
    if (signal.BonusType == BonusType::Acceleration) {
        RemoveMultiplier(*_workerManager, WorkerSpeedMultiplierIds::BonusAcceleration);
    }
}

// Quick resources

void QuickResourcesBonusHandler::Initialize() {
    _signalBus->Subscribe(this, &QuickResourcesBonusHandler::OnStart);
}

void QuickResourcesBonusHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void QuickResourcesBonusHandler::OnStart(const StartBonusSignal& signal) {
    if (signal.BonusType != BonusType::QuickResources) {
        return;
    }
    // Truncation drops the fraction: 5.8 gives 5 of each resource, and a bonus missing from the
    // manager falls back to 1, so 1 of each.
    const int count = static_cast<int>(std::trunc(MultiplierOf(*_bonusManager, BonusType::QuickResources)));
    const ResourceStacks stacks{{count, EResourceType::Food}, {count, EResourceType::Wood}};
    // TODO: drop the box with FXDropResourcesManager first, from the interface camera's height, and show the floating
    // counts after, once the effects exist.
    DropResources({}, stacks);
}

// Pushes to the stock within the call. The position is not read, which lets OnStart pass an empty
// one.
void QuickResourcesBonusHandler::DropResources(Vector3 /*position*/, const ResourceStacks& resources) {
    // TODO: fly the resources from the position with FXDropResourcesManager, once the effect exists.
    _resourceManager->Push(resources);
}

// Super worker

void SuperWorkerHandler::Construct() {
    _interactMultiplier = MultiplierOf(*_bonusManager, BonusType::SuperWorker);
}

void SuperWorkerHandler::Initialize() {
    _signalBus->Subscribe(this, &SuperWorkerHandler::OnStart);
    _signalBus->Subscribe(this, &SuperWorkerHandler::OnStop);
}

void SuperWorkerHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void SuperWorkerHandler::OnStart(const StartBonusSignal& signal) {
    if (signal.BonusType != BonusType::SuperWorker) {
        return;
    }
    // Only targets that also implement IBonusProvider take part; the cast yields null for the
    // others.
    const std::vector<IInteractableTarget*> targets = _interactableManager->GetInteractableTargets();
    for (IInteractableTarget* target : targets) {
        if (auto* provider = dynamic_cast<IBonusProvider*>(target)) {
            provider->AppliedBonus(BonusType::SuperWorker, *_resourceStacks);
        }
    }
    // The id given here must stay the one that OnStop removes, or the faster interaction would
    // outlast the bonus.
    ForOrdinaryWorkers(*_workerManager, [this](IWorker& worker) {
        worker.AddSpeedMultiplier({.type = WorkerSpeedMultiplierType::Interact,
                                   .id = std::string(WorkerSpeedMultiplierIds::BonusSuperWorker),
                                   .multiplier = _interactMultiplier});
    });
}

void SuperWorkerHandler::OnStop(const StopBonusSignal& signal) {
    if (signal.BonusType != BonusType::SuperWorker) {
        return;
    }
    // The targets are asked for anew instead of being kept from the start, so no pointers are held
    // while the bonus runs and the map may change.
    const std::vector<IInteractableTarget*> targets = _interactableManager->GetInteractableTargets();
    for (IInteractableTarget* target : targets) {
        if (auto* provider = dynamic_cast<IBonusProvider*>(target)) {
            provider->RemoveBonus(BonusType::SuperWorker);
        }
    }
    RemoveMultiplier(*_workerManager, WorkerSpeedMultiplierIds::BonusSuperWorker);
    // Both signals come after the providers and workers are back to normal, so a listener that
    // checks costs again does not still see the bonus.
    _signalBus->Fire(PathChangedSignal{});
    _signalBus->Fire(ResourceChangedSignal{});
}

}  // namespace Game
