#pragma once

#include "interactables/framework/base_state.h"
#include "interactables/kinds/crews/crew_stands.h"
#include "interactables/kinds/crews/crew_steps.h"
#include "interactables/kinds/spawn/spawn_and_move.h"

namespace Game {

class ITaskManager;
struct FlyingStateControllerMoveCompleteSignal;

/// A big object that a crew works together and that then sets a new object going: two workers load a cart, and it
/// drives off to the bridge. The first worker works at stand 0 and every other at stand 1; as the first of them
/// reaches his after-work stand, or is stopped on his way there, the object is made and sent to its landing point.
/// Once it lands, it and this object move on together.
class SpawnAndMoveBigObjectState : public BaseState, public CrewStands {
public:
    void Describe(Fields& fields) override;
    void Enter() override;
    void Exit() override;

    bool IsProvideCustomPipeline() const override { return true; }
    void ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                 bool isPrimaryMode) override;
    /// Moves both objects on itself, so the controller is told it need not.
    bool TryChangeStateAfterFireworkRocketHit() override;

    bool IsSpawned() const { return _spawn.IsSpawned(); }

protected:
    Vector3 StandOrigin() const override;

private:
    void OnMoveComplete(const FlyingStateControllerMoveCompleteSignal& signal);

    Inject<AIFunctionTaskFactory> _aiFunctionTaskFactory;
    Inject<AIInteractTaskFactory> _aiInteractTaskFactory;
    Inject<AIMoveToPositionTaskFactory> _aiMoveToPositionTaskFactory;
    Inject<AIMoveToPositionWithStopCallbackTaskFactory> _aiMoveToPositionWithStopCallbackTaskFactory;
    Inject<AIMoveToObjectTaskFactory> _aiMoveToObjectTaskFactory;
    Inject<AIFakeInteractTaskFactory> _aiFakeInteractTaskFactory;
    Inject<AISecondaryInteractTaskFactory> _aiSecondaryInteractTaskFactory;
    Inject<AIWaitForOtherWorkersFactory> _aiWaitingForOtherWorkersFactory;
    Inject<ITaskManager> _taskManager;
    Inject<DiContainer> _container;
    SpawnAndMove _spawn;
};

}  // namespace Game
