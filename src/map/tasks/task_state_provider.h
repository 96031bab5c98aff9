#pragma once

#include "map/tasks/task_enums.h"

namespace Game {

/// How the current state of a level object wants its tasks made. The object's controller answers for its current
/// state, with a default where the state has no opinion.
class ITaskStateProvider {
public:
    virtual ~ITaskStateProvider() = default;

    /// True for an ordinary task, which holds all its workers; false when workers join the object one at a time.
    virtual bool IsAllWorkersAtOnce() const = 0;
    /// The command offered to take the task back.
    virtual ECancelCommandType GetCancelType() const = 0;
    /// The queue checks the worker's way to the object before it hands the task out.
    virtual bool IsCheckPathToTarget() const = 0;
    /// The object replaces the queue's creation checks by its own `CheckCustomAbilityCreateTask`.
    virtual bool IsCheckCustomAbilityCreateTask() const = 0;
    virtual bool CheckCustomAbilityCreateTask() = 0;
};

}  // namespace Game
