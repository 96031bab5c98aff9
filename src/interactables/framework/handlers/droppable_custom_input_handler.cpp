/*
 * Splits a drop into press and release. The pre-down signal tests the drop and pushes the task,
 * and the up signal closes a drag whose push was refused; _cancelDrag carries that refusal from
 * one to the other. The inherited tap path is emptied, so a press cannot also start an ordinary
 * task here.
 */
#include "interactables/framework/handlers/droppable_custom_input_handler.h"

#include "engine/container/signal_bus.h"
#include "interactables/framework/providers/droppable_target.h"
#include "map/input/input_signals.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task_target.h"
#include "workers/ai/ai_facade.h"
#include "workers/worker.h"

namespace Game {

void DroppableCustomInputHandler::Initialize() {
    InputHandler::Initialize();
    _signalBus->Subscribe(this, &DroppableCustomInputHandler::OnInputPreDown);
    _signalBus->Subscribe<InputUpSignal>(this, &DroppableCustomInputHandler::OnInputUp);
}

void DroppableCustomInputHandler::OnInputDown(SceneObject* /*target*/, bool /*isPriority*/) {}

// Unlike the base method, this leaves _isDraged unset for a worker of another type, so the press
// test can read the flag as "a fitting worker is dragged".
void DroppableCustomInputHandler::OnWorkerDraged(IAIFacade* facade) {
    const auto* worker = dynamic_cast<const IWorker*>(facade);
    if (worker != nullptr && worker->GetWorkerType() == _taskTarget->GetWorkerType()) {
        _isDraged = true;
    }
}

void DroppableCustomInputHandler::OnInputPreDown(const InputPreDownSignal& signal) {
    if (!IsTapLetThrough(signal.Target)) {
        return;
    }
    const bool isDropping = _droppableTarget && _droppableTarget->IsDroppableState() && _isDraged &&
                            _taskManager->CheckTaskNotDuplicated(*_taskTarget);
    if (!isDropping) {
        return;
    }
    if (_taskManager->TryPushTask(*_taskTarget, false, true)) {
        _signalBus->Fire(WorkerDropedSignal{});
    } else {
        // The drag stays open until release, when OnInputUp ends it.
        _cancelDrag = true;
    }
}

void DroppableCustomInputHandler::OnInputUp() {
    if (_cancelDrag) {
        _cancelDrag = false;
        _signalBus->Fire(WorkerDropedSignal{});
    }
}

}  // namespace Game
