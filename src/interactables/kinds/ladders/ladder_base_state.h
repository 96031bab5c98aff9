#pragma once

#include "interactables/framework/base_state.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

class IBuildingManager;
class ITaskManager;
class LadderPlaceStateController;

/// Where a ladder is fetched: after the work the task's first worker does not walk home but carries the ladder to the
/// level's ladder place, or home to the main map's worker home when the ladder place cannot be reached. The worker
/// asks for that carry once the work is finished, so the object stays in this state until then, and moves on as the
/// carry begins. Give its balance the carrying look, `MoveType: Ladder`: a worker who carries nothing home asks for no
/// carry otherwise.
class LadderBaseState : public BaseState {
public:
    bool IsAdvancedOnDelivery() const override { return true; }
    bool IsProvideCustomPostPipeline() const override { return true; }
    void ProvisionCustomPostPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                     bool isPrimaryMode) override;

private:
    LadderPlaceStateController* FindLadderPlace() const;
    Engine::SceneObject* FindDestination(LadderPlaceStateController* place) const;

    Inject<AIFunctionTaskFactory> _aiFunctionTaskFactory;
    Inject<AIMoveToObjectTaskFactory> _aiMoveToObjectTaskFactory;
    Inject<IBuildingManager> _buildingManager;
    Inject<ITaskManager> _taskManager;
};

}  // namespace Game
