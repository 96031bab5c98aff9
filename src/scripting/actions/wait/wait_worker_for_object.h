#pragma once

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class ITaskManager;
class IWorkerManager;

/// Waits until the level has the workers that the object needs: free ones, unless taps may queue ahead of busy
/// workers, when it is enough that they exist.
///
///     - WaitWorkerForObject: {TargetObject: ../Objects/bush}
class WaitWorkerForObject final : public GraphAction, public ITutorialProvider, public Owner {
public:
    GraphParam<SceneObject*> TargetObject;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    Weak<SceneObject> _target;
    IWorkerManager* _workerManager = nullptr;
    ITaskManager* _taskManager = nullptr;
};

}  // namespace Game
