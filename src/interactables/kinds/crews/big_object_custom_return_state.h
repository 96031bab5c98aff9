#pragma once

#include "interactables/kinds/crews/crew_stands.h"
#include "interactables/kinds/crews/crew_steps.h"
#include "interactables/kinds/delivery/custom_return_state.h"

namespace Game {

/// A big object that a crew works together and whose give the first worker then carries on to whoever needs it, as a
/// custom return does: two workers lift a crate, and one takes it to the building site. The first worker works at
/// stand 0 and every other at stand 1; in return-home mode the first fetches the cost from home. The object takes no
/// taps of its own: its work comes through a task already under way.
class BigObjectCustomReturnState : public CustomReturnState, public CrewStands {
public:
    void Describe(Fields& fields) override;
    void Enter() override;

    bool IsProvideCustomPipeline() const override { return true; }
    void ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                 bool isPrimaryMode) override;
    void ProvisionCustomPostPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                     bool isPrimaryMode) override;

protected:
    Vector3 StandOrigin() const override;

private:
    Inject<AIFunctionTaskFactory> _aiFunctionTaskFactory;
    Inject<AIMoveToPositionTaskFactory> _aiMoveToPositionTaskFactory;
    Inject<AIMoveToObjectTaskFactory> _aiMoveToObjectTaskFactory;
    Inject<AIFakeInteractTaskFactory> _aiFakeInteractTaskFactory;
    Inject<AIWaitForOtherWorkersFactory> _aiWaitingForOtherWorkersFactory;
    Inject<AIInteractTaskFactory> _aiInteractTaskFactory;
    Inject<AISecondaryInteractTaskFactory> _aiSecondaryInteractTaskFactory;
    Inject<ITaskManager> _taskManager;
};

}  // namespace Game
