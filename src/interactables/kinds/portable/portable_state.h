#pragma once

#include "interactables/framework/base_state.h"
#include "interactables/framework/portable_state_controller.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

class ITaskManager;

/// A load that workers carry along its route, one stop a tap: the worker picks it up, carries it to the next way
/// point of the route and puts it down there, where it stands and bars the way until the next tap. Once it is lifted
/// the carry can no longer be called off. Put down at the last stop, its object moves on and wakes the object
/// waiting there (see `PortableStateController`).
class PortableState : public BaseState, public IPortableState {
public:
    bool IsProvideCustomPipeline() const override { return true; }
    void ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                 bool isPrimaryMode) override;
    /// The super worker's discount applies, but the load shows no booster of it.
    void AppliedBooster(const BoosterSceneSettings& settings) override;

protected:
    void Construct() override;

private:
    /// The load's pictures and figures, beneath the state's own object, while a worker carries it.
    void ShowVisuals(bool visible) const;
    void SetStatus(const std::shared_ptr<Task>& task, ETaskStatus status) const;
    void PickUp(const std::shared_ptr<Task>& task) const;
    void PutDown(const std::shared_ptr<Task>& task);

    Inject<AIFunctionTaskFactory> _aiFunctionTaskFactory;
    Inject<AIInteractTaskFactory> _aiInteractTaskFactory;
    Inject<AIFakeInteractTaskFactory> _aiFakeInteractTaskFactory;
    Inject<AIMoveToPositionTaskFactory> _aiMoveToPositionTaskFactory;
    Inject<AIMoveToObjectTaskFactory> _aiMoveToObjectTaskFactory;
    Inject<ITaskManager> _taskManager;

    PortableStateController* _controller = nullptr;
};

}  // namespace Game
