/*
 * Builds the steps of each worker in a crew that works one object together, giving each a stand by
 * order of assignment. The steps run from showing the worker through the approach and the shared
 * work to an optional move away.
 */
#include "interactables/kinds/crews/big_object_state.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "map/tasks/task.h"

namespace Game {

void BigObjectState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    DescribeStands(fields);
    fields("MoveToInteractPosition", MoveToInteractPosition);
}

Vector3 BigObjectState::StandOrigin() const {
    return Object().GetPosition();
}

CrewSteps::Factories BigObjectState::StepFactories() const {
    // Designated initialisers must follow the order in which Factories declares its members, or
    // this does not compile.
    return {.Function = _aiFunctionTaskFactory.Get(),
            .MoveToObject = _aiMoveToObjectTaskFactory.Get(),
            .MoveToPosition = _aiMoveToPositionTaskFactory.Get(),
            .FakeInteract = _aiFakeInteractTaskFactory.Get(),
            .WaitForOthers = _aiWaitingForOtherWorkersFactory.Get(),
            .Interact = _aiInteractTaskFactory.Get(),
            .SecondaryInteract = _aiSecondaryInteractTaskFactory.Get(),
            .Tasks = _taskManager.Get(),
            .Floating = _fxFloatingResourcesManager.Get()};
}

void BigObjectState::ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                             bool isPrimaryMode) {
    // The worker's number in the crew, as the task has it while the worker is sent.
    const int number = task->GetAssignedWorkersCount() - 1;
    // The number relies on the worker being already counted in the task: the first has a count of
    // 1 and gets stand 0, the third gets stand 2. With a count of 0 it would be -1.
    CrewSteps steps(ai, StepFactories(), task, worker);
    steps.ShowWorker();
    steps.Approach(isPrimaryMode, _isReturnHome, GetWorkerPosition(0), GetWorkerPosition(number),
                   MoveToInteractPosition);
    steps.WorkTogether(isPrimaryMode);
    if (!GetWorkerAfterInteractPositions().empty()) {
        // The same number picks the position afterwards, so that list is indexed in the same order
        // as the stands.
        steps.MoveTo(GetWorkerAfterInteractPosition(number), EMoveType::Empty);
    }
}

const ComponentType<BigObjectState> bigObjectStateType;

}  // namespace Game
