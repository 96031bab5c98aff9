#include "workers/ai/ai_timed_interaction.h"

#include <algorithm>
#include <utility>

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "map/tasks/task.h"
#include "map/workers/worker_signals.h"
#include "workers/ai/ai_worker_access.h"
#include "workers/worker.h"

namespace Game {

AITimedInteraction::AITimedInteraction(float interactionTime, float interactionType, IInteractableTarget& target,
                                       IAIFacade& worker, std::shared_ptr<Task> task)
    : _timeout(interactionTime),
      _interactionType(interactionType),
      _target(&target),
      _facade(&worker),
      _task(std::move(task)) {}

void AITimedInteraction::BeginTiming() {
    _multiplier = _task->GetTotalMultiplier();
    if (_signalBus) {
        _signalBus->Subscribe(this, &AITimedInteraction::OnWorkerSpeedUpdated);
    }
}

bool AITimedInteraction::AdvanceTime() {
    _timeout -= Time::Delta() * _multiplier;
    return _timeout < 0;
}

void AITimedInteraction::EndTiming() {
    if (_signalBus) {
        _signalBus->Unsubscribe(this, &AITimedInteraction::OnWorkerSpeedUpdated);
    }
}

void AITimedInteraction::OnWorkerSpeedUpdated(const WorkerSpeedUpdatedSignal& signal) {
    if (signal.MultiplierType != WorkerSpeedMultiplierType::Interact) {
        return;
    }
    if (signal.Facade == _facade || IsOfThisTask(signal.Facade)) {
        _multiplier = _task->GetTotalMultiplier();
    }
}

bool AITimedInteraction::IsOfThisTask(const IAIFacade* facade) const {
    if (facade == nullptr) {
        return false;
    }
    const IWorker* worker = AIWorkerAccess::AsWorker(*facade);
    return std::ranges::find(_task->GetAssignedWorkers(), worker) != _task->GetAssignedWorkers().end();
}

}  // namespace Game
