#pragma once

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class IResourceManager;
class ITaskManager;
class IWorkerManager;

/// Waits until the object can be worked on: the stock covers its cost and the level has the workers it needs. An
/// object whose task is already under way with work left goes on at once.
///
///     - WaitForObjectAviability: {TargetObject: ../Objects/stump}
class WaitForObjectAviability final : public GraphAction, public ITutorialProvider, public Owner {
public:
    /// Work left on a running task, in seconds, above which the object counts as being worked on.
    static constexpr float BusyTime = 0.1f;

    GraphParam<SceneObject*> TargetObject;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    bool IsBeingWorkedOn(SceneObject& target) const;

    /// Held weakly, its cost and needs read each frame, so that an object gone in the meantime counts as a failure.
    Weak<SceneObject> _target;
    IResourceManager* _resourceManager = nullptr;
    IWorkerManager* _workerManager = nullptr;
    ITaskManager* _taskManager = nullptr;
};

}  // namespace Game
