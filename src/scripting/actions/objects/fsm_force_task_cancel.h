#pragma once

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class TaskManager;

/// Cancels the task on a level object, where the task manager allows it, and finishes. Without a target it
/// never finishes, which holds its state.
class FSMForceTaskCancel final : public GraphAction, public ITutorialProvider {
public:
    GraphParam<SceneObject*> TargetObject;

    void Describe(Fields& fields) override;
    void OnEnter() override;
    void SetOption(DiContainer& container) override;
    void Dispose() override;

private:
    TaskManager* _taskManager = nullptr;
};

}  // namespace Game
