#pragma once

#include "interactables/framework/base_state.h"
#include "interactables/kinds/crews/crew_stands.h"
#include "interactables/kinds/crews/crew_steps.h"

namespace Game {

class ITaskManager;

/// A big object that its whole crew of `WorkerCount` works at once, each worker at its own stand: a log that two lift,
/// a boulder that three push. In return-home mode the first worker fetches the cost from home first. The work starts
/// once the last of the crew stands ready, and then each worker steps to its own after-work stand, if there are any.
class BigObjectState : public BaseState, public CrewStands {
public:
    /// The workers walk onto their stands' way points rather than stopping before them.
    bool MoveToInteractPosition = false;

    void Describe(Fields& fields) override;
    bool IsProvideCustomPipeline() const override { return true; }
    void ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                 bool isPrimaryMode) override;

protected:
    Vector3 StandOrigin() const override;
    CrewSteps::Factories StepFactories() const;

private:
    CrewStepFactories _stepFactories;
};

}  // namespace Game
