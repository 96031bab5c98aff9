#pragma once

#include <map>

#include "core/prelude.h"
#include "ui/level/markers/task_marker.h"

namespace Game {

class Task;
struct GameStateChangedSignal;
struct TaskCreatedSignal;
struct TaskRemovedSignal;
struct TaskStatusChangedSignal;

/// Numbers the queued tasks over their objects in the order that the workers will take them: tasks under way first,
/// then the waiting ones. A marker goes when its work starts, when its task leaves the queue and when the level ends.
class TaskMarkerManager final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

    /// The developer switch that hides the level's interface: markers go, and none is made until it is switched off.
    void OnDevHideUI(bool hide);

    /// The marker of a task, or null.
    TaskMarker* FindMarker(const Task& task) const;

private:
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    void Remove(const std::shared_ptr<Task>& task);
    void RemoveAll();
    void UpdateOrder();

    Inject<SignalBus> _signalBus;
    Inject<TaskMarker::TaskMarkerPool> _taskMarkerPool;
    /// Keyed by the task record itself, which the queue may drop while its marker still shows.
    std::map<std::shared_ptr<Task>, TaskMarker*> _taskMarkers;
    bool _devHideUI = false;
};

}  // namespace Game
