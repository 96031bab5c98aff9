#pragma once

#include <memory>

#include "level/vocabulary/level_enums.h"
#include "level/vocabulary/resource_stack.h"
#include "map/tasks/task_enums.h"

// The task queue's signals, on the level scene's bus. Task markers, hints, effects, sounds, goals, achievements,
// tutorials and level objects follow tasks through them.

namespace Game {

class ITaskTarget;
class Task;
struct Path;

/// A task entered one of the queue's lists.
struct TaskCreatedSignal {
    std::shared_ptr<Game::Task> Task;
};

/// A task left the queue for good: done, cancelled, or a many-worker task that found no worker.
struct TaskRemovedSignal {
    std::shared_ptr<Game::Task> Task;
};

/// In `Normal` mode: the first worker was assigned, and the cost was taken from the stock then.
struct TaskFirstWorkerAssignedSignal {
    std::shared_ptr<Game::Task> Task;
};

/// In `Multiclick` mode: the task took its cost from the stock when it was made.
struct TaskResourcesBorrowedSignal {
    std::shared_ptr<Game::Task> Task;
};

/// Every status change made through the task queue; `ETaskStatus` is the new status.
struct TaskStatusChangedSignal {
    std::shared_ptr<Game::Task> Task;
    Game::ETaskStatus ETaskStatus = Game::ETaskStatus::Pending;
};

/// A green outline started to show on an object.
struct OutlineShowSignal {};

/// Refused: no worker of the kind is on the level.
struct TaskCreationFailedNotEnoughWorkersSignal {
    ITaskTarget* TaskTarget = nullptr;
    EWorkerType WorkerType = EWorkerType::Worker;
};

/// Refused: the way from a worker, or from the workers' home, to the object is blocked. `Path` is the blocked search.
struct TaskCreationFailedPathBlockedSignal {
    ITaskTarget* TaskTarget = nullptr;
    std::shared_ptr<const Game::Path> Path;
};

/// Refused: fewer free workers of the kind than the object needs.
struct TaskCreationFailedNotEnoughFreeWorkersSignal {
    ITaskTarget* TaskTarget = nullptr;
    EWorkerType WorkerType = EWorkerType::Worker;
};

/// Declared for the level hints; the queue itself never refuses for this reason.
struct TaskCreationFailedAllWorkerBoostedSignal {};

/// Refused: the stock, with what is on its way, does not cover the cost. `Stacks` is the whole cost.
/// The project's window manager declares it, beside the stock's `ResourceChangedSignal`.
struct TaskCreationFailedNotEnoughResourcesSignal {
    ITaskTarget* TaskTarget = nullptr;
    ResourceStacks Stacks;
};

}  // namespace Game
