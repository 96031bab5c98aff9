/*
 * Keeps the expected stock by kind, moved only by signals after the constructor has counted the
 * start. Payments and refunds come from the tasks, gifts from finished interactions, and rescues
 * from the deadlock signal. The owner of the ledger must call `EndFrame` between frames, because a
 * rescue is measured against the stock remembered there.
 */
#include "tests/level/play/stock_ledger.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "level/deadlock/deadlock_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"

namespace Game {

// The handlers hold `this` and the ledger refers to the stock, so it must stay in place while the
// bus can call it, and the stock must outlive it.
StockLedger::StockLedger(Engine::SignalBus& bus, const Engine::Owner& owner, const IResourceManager& stock,
                         GiftTable gifts)
    : _stock(stock), _gifts(std::move(gifts)) {
    Add(stock.GetStack(), 1);
    EndFrame();
    bus.Subscribe<TaskResourcesBorrowedSignal>(&owner, [this](const auto& signal) { OnPaid(signal.Task); });
    bus.Subscribe<TaskFirstWorkerAssignedSignal>(&owner, [this](const auto& signal) { OnPaid(signal.Task); });
    bus.Subscribe<TaskStatusChangedSignal>(&owner, [this](const TaskStatusChangedSignal& signal) {
        // Noted as it happens, since at its removal the task shows only its last status.
        if (signal.ETaskStatus == ETaskStatus::WaitingCancel) {
            _waitedForCancel.insert(signal.Task.get());
        }
    });
    bus.Subscribe<TaskRemovedSignal>(&owner, [this](const auto& signal) { OnRemoved(signal.Task); });
    bus.Subscribe<InteractionFinishedGlobalSignal>(&owner, [this](const InteractionFinishedGlobalSignal& signal) {
        const auto gift = _gifts.find(signal.StateController->Object().GetName());
        if (gift != _gifts.end()) {
            Add(gift->second, 1);
        }
    });
    bus.Subscribe<DeadlockSignal>(&owner, [this](const DeadlockSignal& signal) {
        // The rescue fills the shortfall of the stock as it stood before it.
        for (const ResourceStack& stack : signal.DeadlockTarget->GetRequireResourceStack()) {
            // The remembered figure is used because the live stock may already hold the rescue. A
            // need of 4 with 1 in stock adds 3; a need of 2 with 5 adds nothing.
            const int before = _lastFrame[stack.ResourceType];
            _expected[stack.ResourceType] += std::max(0, stack.ResourceCount - before);
        }
    });
}

int StockLedger::Expected(EResourceType type) const {
    const auto found = _expected.find(type);
    return found != _expected.end() ? found->second : 0;
}

std::set<EResourceType> StockLedger::Kinds() const {
    std::set<EResourceType> kinds;
    // A kind whose count has come back to 0 is still listed.
    for (const auto& [type, count] : _expected) {
        kinds.insert(type);
    }
    return kinds;
}

void StockLedger::EndFrame() {
    for (const ResourceStack& stack : _stock.GetStack()) {
        _lastFrame[stack.ResourceType] = stack.ResourceCount;
    }
}

void StockLedger::Add(const ResourceStacks& stacks, int sign) {
    for (const ResourceStack& stack : stacks) {
        _expected[stack.ResourceType] += sign * stack.ResourceCount;
    }
}

void StockLedger::OnPaid(const std::shared_ptr<Task>& task) {
    // A task pays once, whichever way the queue takes its cost.
    if (_paid.insert(task.get()).second) {
        Add(task->GetBorrowedResources(), -1);
    }
}

void StockLedger::OnRemoved(const std::shared_ptr<Task>& task) {
    // Only a paid task gives its cost back, or a cancelled order that never paid would add wood
    // from nothing; one that reached `WaitingCancel` keeps its cost spent.
    const bool isRefunded = task->GetStatus() == ETaskStatus::Cancelled && _paid.contains(task.get()) &&
                            !_waitedForCancel.contains(task.get());
    if (isRefunded) {
        Add(task->GetBorrowedResources(), 1);
    }
}

}  // namespace Game
