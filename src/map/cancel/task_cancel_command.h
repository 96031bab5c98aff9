#pragma once

#include "map/cancel/cancel_command.h"
#include "map/tasks/task.h"

namespace Game {

class ITaskManager;

/// Takes back a task through the queue, which refunds it and frees its workers.
class TaskCancelCommand : public CancelCommand {
public:
    TaskCancelCommand(IWorker* worker, TaskPtr task) : CancelCommand(worker), _currentTask(std::move(task)) {}

    /// A record made before any worker took the task expires with the task, since no worker's release removes it.
    void Tick() override;
    bool IsPossible() const override;
    void Execute() override;

protected:
    TaskPtr _currentTask;
    Inject<ITaskManager> _taskManager;

private:
    bool IsTaskOver() const;

    bool _isExpired = false;
};

}  // namespace Game
