/*
 * Moves its object on once the stock and the free workers satisfy the balance record. Enter
 * subscribes to two worker signals and then checks once without a worker; each handler passes its
 * signal's worker to the same check. CheckResources filters by worker type, tests the stock, then
 * the workers, and calls NextState. Exit removes both subscriptions, so worker signals no longer
 * reach a state that has been left.
 */
#include "interactables/kinds/gates/wait_resource_count_state.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/i_state_controller.h"
#include "level/goals/worker_home_signals.h"
#include "map/resources/i_resource_manager.h"
#include "map/workers/i_worker_manager.h"
#include "map/workers/worker_signals.h"
#include "workers/worker.h"

namespace Game {

namespace {

// The stock is the left side: with 3 in stock and 5 listed, Less and LessOrEqual hold.
bool Holds(Condition condition, int stock, int count) {
    switch (condition) {
        case Condition::More:
            return stock > count;
        case Condition::MoreOrEqual:
            return stock >= count;
        case Condition::Equal:
            return stock == count;
        case Condition::LessOrEqual:
            return stock <= count;
        case Condition::Less:
            return stock < count;
    }
    return false;
}

}  // namespace

void WaitResourceCountState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("Condition", Condition);
}

void WaitResourceCountState::Enter() {
    BaseState::Enter();
    _signalBus->Subscribe(this, &WaitResourceCountState::WorkerMovedToHome);
    _signalBus->Subscribe(this, &WaitResourceCountState::WorkerFree);
    // Last on purpose: it may advance the object at once, and by then the subscriptions that Exit
    // removes are in place.
    CheckResources(nullptr);
}

void WaitResourceCountState::Exit() {
    _signalBus->Unsubscribe(this, &WaitResourceCountState::WorkerMovedToHome);
    _signalBus->Unsubscribe(this, &WaitResourceCountState::WorkerFree);
    BaseState::Exit();
}

void WaitResourceCountState::WorkerMovedToHome(const WorkerMovedToHomeSignal& signal) {
    CheckResources(signal.Worker);
}

void WaitResourceCountState::WorkerFree(const WorkerFreeSignal& signal) {
    CheckResources(signal.Worker);
}

void WaitResourceCountState::CheckResources(const IWorker* worker) {
    // The gate reads its own record, whatever the player's level group.
    if (!BalanceSettings) {
        return;
    }
    const Game::BalanceSettings& balance = *BalanceSettings;
    // A null worker, as on entry, skips this filter.
    if (worker != nullptr && worker->GetWorkerType() != balance.WorkerType) {
        return;
    }
    if (IsStockMet(balance) && _workerManager->HasFreeWorkers(balance.WorkerType, balance.WorkerCount)) {
        _stateController->NextState();
    }
}

bool WaitResourceCountState::IsStockMet(const Game::BalanceSettings& balance) const {
    // One failing kind is enough to fail the whole cost. An empty cost counts as met, and then
    // only the worker count decides.
    for (const ResourceStack& stack : balance.Cost) {
        if (!Holds(Condition, _resourceManager->GetResourceCount(stack.ResourceType), stack.ResourceCount)) {
            return false;
        }
    }
    return true;
}

const ComponentType<WaitResourceCountState> waitResourceCountStateType;

}  // namespace Game
