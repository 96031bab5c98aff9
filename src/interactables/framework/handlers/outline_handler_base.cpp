/*
 * Keeps the stored facts about the object's stock, workers, task and dragging current, and has the
 * derived class's CheckOutline decide the outline again from them. A handler stores its fact
 * before that call, so CheckOutline can read the fields and needs nothing from the signal.
 */
#include "interactables/framework/handlers/outline_handler_base.h"

#include "engine/container/signal_bus.h"
#include "interactables/framework/handlers/handler_signals.h"
#include "interactables/framework/handlers/outline_readings.h"
#include "interactables/framework/providers/outline_provider.h"
#include "map/input/input_signals.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "map/workers/worker_signals.h"
#include "workers/worker.h"

namespace Game {

void OutlineHandlerBase::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

EWorkerType OutlineHandlerBase::GetObjectWorkerType() const {
    return GetOutlineWorkerType(*_balanceSettingsProvider);
}

int OutlineHandlerBase::GetWorkerCount() const {
    return GetOutlineWorkerCount(*_balanceSettingsProvider);
}

// Another kind of worker cannot change the answer, so it causes neither a recount nor a redraw.
// For an object of the Player kind the method does nothing.
void OutlineHandlerBase::CheckWorkerAvailable(EWorkerType type) {
    const EWorkerType own = GetObjectWorkerType();
    if (own == EWorkerType::Player || own != type) {
        return;
    }
    _isWorkerAvailable = AreOutlineWorkersAvailable(*_taskManager, *_workerManager, type, GetWorkerCount());
    CheckOutline();
}

void OutlineHandlerBase::OnResourcesAviabilityChanged(const ResourcesAviabilityChangedSignal& signal) {
    // A repeated signal with the same flag ends here without a redraw.
    if (signal.Flag != _isResourcesAvailable) {
        _isResourcesAvailable = signal.Flag;
        CheckOutline();
    }
}

// The task is cleared first, because the worker check below ends in CheckOutline, which must
// already see the object without it. That check also runs for other objects' tasks, since their
// end can change which workers are free.
void OutlineHandlerBase::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (_isTaskCreated == signal.Task && IsOwnTask(*signal.Task)) {
        _isTaskCreated = nullptr;
    }
    if (const ITaskTarget* target = signal.Task->GetTarget()) {
        CheckWorkerAvailable(target->GetWorkerType());
    }
}

void OutlineHandlerBase::OnWorkerCreated(const WorkerCreatedSignal& signal) {
    if (signal.Worker != nullptr) {
        CheckWorkerAvailable(signal.Worker->GetWorkerType());
    }
}

void OutlineHandlerBase::OnWorkerDragedSignal(const WorkerDragedSignal& signal) {
    OnWorkerDraged(signal.Facade);
}

void OutlineHandlerBase::OnWorkerDraged(IAIFacade* /*facade*/) {
    _isDraged = true;
    CheckOutline();
}

void OutlineHandlerBase::OnWorkerDroped() {
    _isDraged = false;
    CheckOutline();
}

}  // namespace Game
