/*
 * Decides one object's outline from stored flags, for objects whose tasks start only with free
 * workers. Each signal handler updates its own flag and calls CheckOutline, directly or through
 * OnPathChanged, or hands a worker's kind to CheckWorkerAvailable. The stock alone picks the
 * colour; every other flag can only hide the outline. Initialize sets the starting flags and draws
 * once before it subscribes, so the first picture rests on those assumptions.
 */
#include "interactables/framework/handlers/outline_handler.h"

#include "engine/container/signal_bus.h"
#include "interactables/framework/handlers/handler_signals.h"
#include "interactables/framework/handlers/outline_readings.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/providers/outline_provider.h"
#include "map/input/input_signals.h"
#include "map/paths/path_changed_signal.h"
#include "map/resources/resource_changed_signal.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "map/workers/worker_signals.h"
#include "workers/worker.h"

namespace Game {

OutlineHandler::OutlineHandler() {
    // Until its first look, the object counts its workers as there and their way as open.
    _isWorkerAvailable = true;
    _isWorkerPathAvailable = true;
}

void OutlineHandler::Initialize() {
    _isWorkerAvailable = true;
    _isWorkerPathAvailable = true;
    // An object that checks its path starts as unreachable and stays without an outline until a
    // signal reports a way. One that does not check counts as reachable from the start.
    _isPathAvailable = !_outlineProvider->IsCheckPath();
    CheckOutline();
    _signalBus->Subscribe(this, &OutlineHandler::OnPathAviabilityChanged);
    _signalBus->Subscribe(this, &OutlineHandler::OnResourcesAviabilityChanged);
    _signalBus->Subscribe<StateChangedSignal>(this, &OutlineHandler::CheckOutline);
    _signalBus->Subscribe<InteractionFinishedSignal>(this, &OutlineHandler::CheckOutline);
    _signalBus->Subscribe<ResourceChangedSignal>(this, &OutlineHandler::CheckOutline);
    _signalBus->Subscribe<PathChangedSignal>(this, &OutlineHandler::OnPathChanged);
    _signalBus->Subscribe(this, &OutlineHandler::OnOutlineUpdated);
    _signalBus->Subscribe<LightChangedSignal>(this, &OutlineHandler::CheckOutline);
    _signalBus->Subscribe(this, &OutlineHandler::OnTaskCreated);
    _signalBus->Subscribe(this, &OutlineHandler::OnTaskStatusChanged);
    _signalBus->Subscribe(this, &OutlineHandler::OnTaskRemoved);
    _signalBus->Subscribe(this, &OutlineHandler::OnWorkerCreated);
    _signalBus->Subscribe(this, &OutlineHandler::OnWorkerBusy);
    _signalBus->Subscribe(this, &OutlineHandler::OnWorkerFree);
    _signalBus->Subscribe(this, &OutlineHandler::OnWorkerDragedSignal);
    _signalBus->Subscribe<WorkerDropedSignal>(this, &OutlineHandler::OnWorkerDroped);
}

void OutlineHandler::Show(bool isShown, bool isGreen) {
    ShowOutline(_outlineManager.Get(), *_outlineProvider, isShown, isGreen);
}

void OutlineHandler::CheckOutline() {
    // Missing workers hide the outline here: a task waits for free workers before it takes anything.
    const bool isShown = _interactableTarget->IsLightAvailable() && _isPathAvailable &&
                         _outlineProvider->IsShowingOutline() && _isTaskCreated == nullptr && !_isDraged &&
                         _isWorkerAvailable && _isWorkerPathAvailable;
    // With all the conditions met and the stock short, the outline is shown but not green.
    Show(isShown, _isResourcesAvailable);
}

bool OutlineHandler::IsOwnTask(const Task& task) const {
    // Compares the target that the task works on now, not its main target, and the same test
    // serves at the task's creation and at its finish.
    return task.GetTarget() == _taskTarget.Get();
}

// The worker's way home is asked for only when the object needs a worker other than the player.
// For the player's kind the stored reading stays and nothing is redrawn.
void OutlineHandler::OnPathChanged() {
    if (GetObjectWorkerType() != EWorkerType::Player) {
        _isWorkerPathAvailable = _taskManager->CheckWorkerPathHomeAvailable(*_taskTarget);
        CheckOutline();
    }
}

void OutlineHandler::OnPathAviabilityChanged(const PathAviabilityChangedSignal& signal) {
    if (signal.Flag != _isPathAvailable) {
        // The flag counts only for objects that check their path. Without that check, a signal of
        // false still stores true, so a lost path cannot hide the outline.
        _isPathAvailable = _outlineProvider->IsCheckPath() ? signal.Flag : true;
        CheckOutline();
    }
}

void OutlineHandler::OnOutlineUpdated(const OutlineUpdatedSignal& signal) {
    // The signal travels on a shared bus, so updates meant for other providers are dropped. Its
    // own update takes the same way as a path change, with the same exception for the player's
    // kind.
    if (signal.Target == _outlineProvider.Get()) {
        OnPathChanged();
    }
}

void OutlineHandler::OnTaskCreated(const TaskCreatedSignal& signal) {
    if (IsOwnTask(*signal.Task)) {
        // The stored task hides the outline in the redraw that follows, so it must be set first.
        _isTaskCreated = signal.Task;
        CheckOutline();
    }
}

void OutlineHandler::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    // Only a finished task of this object passes; other statuses, a cancellation among them,
    // change nothing in this method.
    if (signal.ETaskStatus != ETaskStatus::Finished || !IsOwnTask(*signal.Task)) {
        return;
    }
    // Only the stored task is cleared, so the finish of an earlier task leaves a later one in
    // place and the outline hidden.
    if (_isTaskCreated == signal.Task) {
        _isTaskCreated = nullptr;
    }
    CheckOutline();
}

void OutlineHandler::OnWorkerBusy(const WorkerBusySignal& signal) {
    if (signal.Worker != nullptr) {
        // Passes on the kind of the worker that changed, which may differ from the kind that this
        // object needs.
        CheckWorkerAvailable(signal.Worker->GetWorkerType());
    }
}

void OutlineHandler::OnWorkerFree(const WorkerFreeSignal& signal) {
    if (signal.Worker != nullptr) {
        CheckWorkerAvailable(signal.Worker->GetWorkerType());
    }
}

}  // namespace Game
