#pragma once

#include <string>

#include "level/vocabulary/level_enums.h"
#include "level/vocabulary/resource_stack.h"
#include "map/tasks/task_state_provider.h"

namespace Engine {
class SceneObject;
}

namespace Game {

/// What the task queue and the workers need of a level object. A task keeps its target after the object has gone, so
/// every answer stays valid then: only `GetSceneObject` turns null.
class ITaskTarget : public ITaskStateProvider {
public:
    /// The object's scene object, where its way point is looked up; null once the object is destroyed.
    virtual Engine::SceneObject* GetSceneObject() const = 0;
    /// The kind of worker that the current state needs.
    virtual EWorkerType GetWorkerType() const = 0;
    /// Ordered by a tap, or by dragging a worker onto the object.
    virtual EHandleType GetHandleType() const = 0;
    virtual ESubLevelType GetSubLevelType() const = 0;
    /// How many workers the current state needs at once.
    virtual int GetWorkerCount() const = 0;
    /// The cost of the current state, as a task on it takes it from the stock.
    virtual ResourceStacks GetRequireResourceStack() const = 0;
    /// The object takes taps now.
    virtual bool IsInputAvailable() const = 0;
    /// The tag that achievements and statistics count the object's tasks by.
    virtual std::string GetAchievementTag() const = 0;
};

}  // namespace Game
