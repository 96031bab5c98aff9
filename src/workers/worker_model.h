#pragma once

#include <memory>

#include "level/vocabulary/level_enums.h"

namespace Game {

class Task;

/// What a worker is and what it does now. One per worker, in the worker's own container.
class WorkerModel {
public:
    explicit WorkerModel(EWorkerType workerType) : _workerType(workerType) {}

    EWorkerType GetWorkerType() const { return _workerType; }
    EWorkerState GetWorkerState() const { return _workerState; }
    void SetWorkerState(EWorkerState state) { _workerState = state; }
    /// Null while it has none. Set and cleared by the worker's controller.
    const std::shared_ptr<Task>& GetCurrentTask() const { return _currentTask; }
    void SetCurrentTask(std::shared_ptr<Task> task) { _currentTask = std::move(task); }

private:
    EWorkerType _workerType;
    std::shared_ptr<Task> _currentTask;
    EWorkerState _workerState = EWorkerState::Free;
};

}  // namespace Game
