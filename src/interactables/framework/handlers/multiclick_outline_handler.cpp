/*
 * Keeps a set of readings about one object (light, path, stock, workers, task, drag) and redraws
 * its outline from them. Signal handlers refresh the readings that their event touches, then
 * CheckOutline combines whatever is stored. It asks for no fresh path or stock itself, so a
 * reading must be updated before the redraw. The path reading comes from a prediction by the task
 * manager over the workers of the object's kind.
 */
#include "interactables/framework/handlers/multiclick_outline_handler.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "interactables/framework/handlers/handler_signals.h"
#include "interactables/framework/handlers/outline_readings.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/providers/outline_provider.h"
#include "level/states/game_state_signals.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "map/input/input_signals.h"
#include "map/paths/path_changed_signal.h"
#include "map/resources/i_resource_manager.h"
#include "map/resources/resource_changed_signal.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "map/workers/i_worker_manager.h"
#include "map/workers/worker_signals.h"
#include "workers/worker.h"

namespace Game {

void MulticlickOutlineHandler::Initialize() {
    _signalBus->Subscribe(this, &MulticlickOutlineHandler::OnGameStateChanged);
    _signalBus->Subscribe(this, &MulticlickOutlineHandler::OnResourcesAviabilityChanged);
    _signalBus->Subscribe<StateChangedSignal>(this, &MulticlickOutlineHandler::CheckOutline);
    _signalBus->Subscribe<InteractionFinishedSignal>(this, &MulticlickOutlineHandler::CheckOutline);
    _signalBus->Subscribe<ResourceChangedSignal>(this, &MulticlickOutlineHandler::OnResourceChanged);
    _signalBus->Subscribe<PathChangedSignal>(this, &MulticlickOutlineHandler::OnPathChanged);
    _signalBus->Subscribe(this, &MulticlickOutlineHandler::OnOutlineUpdated);
    _signalBus->Subscribe<LateCreatedSignal>(this, &MulticlickOutlineHandler::OnLateCreated);
    _signalBus->Subscribe<LightChangedSignal>(this, &MulticlickOutlineHandler::CheckOutline);
    _signalBus->Subscribe(this, &MulticlickOutlineHandler::OnTaskCreated);
    _signalBus->Subscribe(this, &MulticlickOutlineHandler::OnTaskStatusChanged);
    _signalBus->Subscribe(this, &MulticlickOutlineHandler::OnTaskRemoved);
    _signalBus->Subscribe(this, &MulticlickOutlineHandler::OnWorkerCreated);
    _signalBus->Subscribe(this, &MulticlickOutlineHandler::OnWorkerBusy);
    _signalBus->Subscribe(this, &MulticlickOutlineHandler::OnWorkerFree);
    _signalBus->Subscribe(this, &MulticlickOutlineHandler::OnWorkerDragedSignal);
    _signalBus->Subscribe<WorkerDropedSignal>(this, &MulticlickOutlineHandler::OnWorkerDroped);
    // Only the path is read here. The handlers subscribed above do the drawing, once the level
    // reports its first events.
    UpdateWorkerPath();
}

void MulticlickOutlineHandler::UpdateWorkerPath() {
    const EWorkerType type = GetObjectWorkerType();
    std::vector<IWorker*> workers = _workerManager->GetAllWorkers(_taskTarget->GetSubLevelType());
    // The manager returns workers of all kinds on the sub-level, and the prediction must see only
    // those that can serve this object. Of two workers of its kind and one of another, two are
    // passed on.
    std::erase_if(workers, [type](const IWorker* worker) { return worker->GetWorkerType() != type; });
    // The prediction answers with a collection, and an empty one means that the way is closed.
    _isWorkerPathAvailable = !_taskManager->CheckPathAvailableWithPrediction(*_taskTarget, workers).empty();
}

bool MulticlickOutlineHandler::IsShowable() const {
    return _interactableTarget->IsLightAvailable() && _outlineProvider->IsShowingOutline() &&
           _isTaskCreated == nullptr && !_isDraged && _isWorkerPathAvailable;
}

// A lack of stock or workers changes only the colour, while the conditions in IsShowable decide
// whether there is an outline at all. With stock but no available worker, a showable object turns
// red.
void MulticlickOutlineHandler::CheckOutline() {
    ShowOutline(_outlineManager.Get(), *_outlineProvider, IsShowable(), _isResourcesAvailable && _isWorkerAvailable);
}

bool MulticlickOutlineHandler::IsOwnTask(const Task& task) const {
    // Compares the main target, so a task made for this object counts as its own even while the
    // task works on another target.
    return task.GetMainTarget() == _taskTarget.Get();
}

void MulticlickOutlineHandler::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // Tests the state that is left, so the readings are taken once loading ends, whichever state
    // follows.
    if (signal.OldGameState == GameState::LevelLoading) {
        CheckWorkerAvailable(GetObjectWorkerType());
        UpdateWorkerPath();
        CheckOutline();
    }
}

// Refreshes the path for every worker kind, the player's included, unlike OnPathChanged. The stock
// flag is not touched here.
void MulticlickOutlineHandler::OnResourceChanged() {
    UpdateWorkerPath();
    CheckOutline();
}

void MulticlickOutlineHandler::OnPathChanged() {
    if (GetObjectWorkerType() != EWorkerType::Player) {
        UpdateWorkerPath();
        CheckOutline();
    }
}

void MulticlickOutlineHandler::OnOutlineUpdated(const OutlineUpdatedSignal& signal) {
    if (signal.Target == _outlineProvider.Get()) {
        OnPathChanged();
    }
}

// Takes all three readings afresh before the first redraw that uses them together. Objects served
// by the player are left out.
void MulticlickOutlineHandler::OnLateCreated() {
    if (GetObjectWorkerType() == EWorkerType::Player) {
        return;
    }
    UpdateWorkerPath();
    CheckWorkerAvailable(GetObjectWorkerType());
    const BalanceSettings* balance = _balanceSettingsProvider->GetBalanceSettings();
    // Without balance settings the cost is an empty list, so the null pointer is never read.
    _isResourcesAvailable = _resourceManager->HasResources(balance != nullptr ? balance->Cost : ResourceStacks{});
    CheckOutline();
}

void MulticlickOutlineHandler::OnTaskCreated(const TaskCreatedSignal& signal) {
    if (IsOwnTask(*signal.Task)) {
        _isTaskCreated = signal.Task;
    }
    // Runs for other objects' tasks too, since the prediction goes through the task manager, whose
    // tasks have just changed.
    UpdateWorkerPath();
    CheckOutline();
}

void MulticlickOutlineHandler::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    const ETaskStatus status = signal.ETaskStatus;
    // A cancelled task refreshes the path whoever owned it, and this comes before the ownership
    // test so that the redraw below sees the new value.
    if (status == ETaskStatus::Cancelled) {
        UpdateWorkerPath();
    }
    // The end of a task is the object's when the task works on it, which may differ from the one it was made for.
    if ((status == ETaskStatus::Finished || status == ETaskStatus::Cancelled) &&
        signal.Task->GetTarget() == _taskTarget.Get()) {
        // The end of an older task must not clear a newer one. If B is stored when A finishes, B
        // stays and the outline remains hidden.
        if (_isTaskCreated == signal.Task) {
            _isTaskCreated = nullptr;
        }
        CheckOutline();
    }
}

void MulticlickOutlineHandler::OnWorkerBusy(const WorkerBusySignal& signal) {
    OnWorkerChanged(signal.Worker);
}

void MulticlickOutlineHandler::OnWorkerFree(const WorkerFreeSignal& signal) {
    OnWorkerChanged(signal.Worker);
}

void MulticlickOutlineHandler::OnWorkerChanged(const IWorker* worker) {
    // The path is refreshed even when the signal names no worker; only the count by kind needs
    // one.
    UpdateWorkerPath();
    if (worker != nullptr) {
        CheckWorkerAvailable(worker->GetWorkerType());
    }
}

}  // namespace Game
