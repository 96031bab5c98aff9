/*
 * Stores who works on a task, how far it has come and how it ranks against others. The task queue
 * drives it: workers are added in order, the front one being the primary, and status writes here
 * send no signal. Clearing the workers also clears their ready reports, so both lists start again
 * together.
 */
#include "map/tasks/task.h"

#include <algorithm>

#include "engine/runtime/time.h"
#include "workers/worker.h"

namespace Game {

Task::Task(ITaskTarget* target, ResourceStacks borrowedResources, double createTime, ETaskPriority priority,
           bool ignoreCancel, ETaskType type)
    : _borrowedResources(std::move(borrowedResources)),
      _createTime(createTime),
      _target(target),
      _priority(priority),
      _type(type),
      _ignoreCancel(ignoreCancel) {}

void Task::AssignWorker(IWorker* worker) {
    _assignedWorkers.push_back(worker);
}

bool Task::TryDeleteAssignedWorker(IWorker* worker) {
    const auto found = std::find(_assignedWorkers.begin(), _assignedWorkers.end(), worker);
    if (found == _assignedWorkers.end()) {
        return false;
    }
    // Erasing keeps the order of the rest, so when the primary worker leaves, the next one
    // assigned takes over.
    _assignedWorkers.erase(found);
    return true;
}

bool Task::IsFirstWorkerAssigned(const IWorker* worker) const {
    return !_assignedWorkers.empty() && _assignedWorkers.front() == worker;
}

void Task::ClearAssignedWorkers() {
    _assignedWorkers.clear();
    _readyWorkers.clear();
}

float Task::GetTotalMultiplier() const {
    if (_assignedWorkers.empty()) {
        return 1;
    }
    // Starts from a real worker and not from 1, so a slow crew keeps its own pace: 0.5 and 0.8
    // give 0.8.
    float fastest = _assignedWorkers.front()->GetInteractMultiplier();
    for (const IWorker* worker : _assignedWorkers) {
        fastest = std::max(fastest, worker->GetInteractMultiplier());
    }
    return fastest;
}

void Task::SetStatus(ETaskStatus status) {
    _status = status;
    if (status == ETaskStatus::Running) {
        _runningTime = Time::Real();
    }
}

bool Task::IsOlderThan(double seconds) const {
    // Added to the creation time rather than compared with a difference, which may round above it.
    return Time::Real() > _createTime + seconds;
}

int Task::CompareTo(const Task* other) const {
    if (other == nullptr) {
        return -1;
    }
    // Every status but `Pending` ranks as under way, so a low task that is running comes before a
    // high one that still waits.
    const bool pending = _status == ETaskStatus::Pending;
    const bool otherPending = other->_status == ETaskStatus::Pending;
    if (pending != otherPending) {
        return pending ? 1 : -1;
    }
    if (_priority != other->_priority) {
        return _priority == ETaskPriority::High ? -1 : 1;
    }
    if (_createTime == other->_createTime) {
        return 0;
    }
    return _createTime < other->_createTime ? -1 : 1;
}

}  // namespace Game
