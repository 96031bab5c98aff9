/*
 * Keeps a map from tasks to pooled markers and changes it as signals arrive: a created task gets a
 * marker, and a removed or started one gives it back. The map is the record of which markers are
 * spawned, so a despawn goes together with an erase or a clear. Numbers are not stored here;
 * UpdateOrder works them out again by sorting the whole map.
 */
#include "ui/level/markers/task_marker_manager.h"

#include <algorithm>
#include <cassert>

#include "engine/container/signal_bus.h"
#include "level/states/game_state_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"

namespace Game {

namespace {

/// The statuses at which a task's worker is at the object, so the number is no longer of use.
bool EndsMarker(const Task& task, ETaskStatus status) {
    if (status == ETaskStatus::Running || status == ETaskStatus::Finished) {
        return true;
    }
    // WaitingCancel ends the marker just for a DragAndDrop target; with another handle type, or no
    // target, the marker stays.
    const ITaskTarget* target = task.GetTarget();
    return status == ETaskStatus::WaitingCancel && target != nullptr &&
           target->GetHandleType() == EHandleType::DragAndDrop;
}

}  // namespace

void TaskMarkerManager::Initialize() {
    _signalBus->Subscribe(this, &TaskMarkerManager::OnTaskCreated);
    _signalBus->Subscribe(this, &TaskMarkerManager::OnTaskRemoved);
    _signalBus->Subscribe(this, &TaskMarkerManager::OnTaskStatusChanged);
    _signalBus->Subscribe(this, &TaskMarkerManager::OnGameStateChanged);
}

void TaskMarkerManager::Dispose() {
    _signalBus->Unsubscribe(this, &TaskMarkerManager::OnTaskCreated);
    _signalBus->Unsubscribe(this, &TaskMarkerManager::OnTaskRemoved);
    _signalBus->Unsubscribe(this, &TaskMarkerManager::OnTaskStatusChanged);
    _signalBus->Unsubscribe(this, &TaskMarkerManager::OnGameStateChanged);
    for (const auto& [task, marker] : _taskMarkers) {
        _taskMarkerPool->Despawn(*marker);
    }
    _taskMarkers.clear();
}

void TaskMarkerManager::OnDevHideUI(bool hide) {
    _devHideUI = hide;
    // Switching back to false restores nothing: a marker is made only when a task is created.
    if (!hide) {
        return;
    }
    for (const auto& [task, marker] : _taskMarkers) {
        _taskMarkerPool->Despawn(*marker);
    }
    _taskMarkers.clear();
}

TaskMarker* TaskMarkerManager::FindMarker(const Task& task) const {
    for (const auto& [each, marker] : _taskMarkers) {
        if (each.get() == &task) {
            return marker;
        }
    }
    return nullptr;
}

void TaskMarkerManager::OnTaskCreated(const TaskCreatedSignal& signal) {
    if (_devHideUI || signal.Task == nullptr) {
        return;
    }
    assert(!_taskMarkers.contains(signal.Task) && "a task is created once");
    // Taken before the insertion, so with three markers present the new one spawns with order 3
    // and reads 4, until UpdateOrder puts it in its sorted place.
    const int order = static_cast<int>(_taskMarkers.size());
    _taskMarkers[signal.Task] = &_taskMarkerPool->Spawn(signal.Task->GetTarget(), signal.Task->GetStatus(), order);
    UpdateOrder();
}

void TaskMarkerManager::OnTaskRemoved(const TaskRemovedSignal& signal) {
    // The marker may have gone already when the work started, and Remove would throw from at() for
    // an unknown task.
    if (!_taskMarkers.contains(signal.Task)) {
        return;
    }
    Remove(signal.Task);
    UpdateOrder();
}

void TaskMarkerManager::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    if (signal.Task != nullptr && EndsMarker(*signal.Task, signal.ETaskStatus) && _taskMarkers.contains(signal.Task)) {
        Remove(signal.Task);
    }
    // Runs even when no marker went, as a new status can change both the colour and the place in
    // the order.
    UpdateOrder();
}

void TaskMarkerManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::GameOver || signal.NewGameState == GameState::Victory) {
        RemoveAll();
    }
}

void TaskMarkerManager::Remove(const std::shared_ptr<Task>& task) {
    _taskMarkerPool->Despawn(*_taskMarkers.at(task));
    _taskMarkers.erase(task);
}

void TaskMarkerManager::RemoveAll() {
    while (!_taskMarkers.empty()) {
        Remove(_taskMarkers.begin()->first);
        UpdateOrder();
    }
}

void TaskMarkerManager::UpdateOrder() {
    std::vector<std::shared_ptr<Task>> tasks;
    tasks.reserve(_taskMarkers.size());
    for (const auto& [task, marker] : _taskMarkers) {
        tasks.push_back(task);
    }
    // Tasks that compare equal keep the map's own order, so their numbers do not swap from one
    // update to the next.
    std::ranges::stable_sort(tasks,
                             [](const auto& left, const auto& right) { return left->CompareTo(right.get()) < 0; });
    for (size_t i = 0; i < tasks.size(); ++i) {
        _taskMarkers.at(tasks[i])->Reinitialize(tasks[i]->GetTarget(), tasks[i]->GetStatus(), static_cast<int>(i));
    }
}

}  // namespace Game
