/*
 * Lays out the work of one crew member at a time: show the worker, approach, work together with
 * the others, then step away if positions for that are given. What follows the shared work is left
 * to the custom return base. The pipeline is built once per worker, and `isPrimaryMode` decides
 * which part that worker plays.
 */
#include "interactables/kinds/crews/big_object_custom_return_state.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

void BigObjectCustomReturnState::Describe(Fields& fields) {
    CustomReturnState::Describe(fields);
    // The stands come from the second base class, so their fields have to be added to those of the
    // return state.
    DescribeStands(fields);
}

void BigObjectCustomReturnState::Enter() {
    CustomReturnState::Enter();
    // Set after the base's Enter, so that it holds whatever the base does to the flag.
    Interactable = false;
}

Vector3 BigObjectCustomReturnState::StandOrigin() const {
    return Object().GetPosition();
}

void BigObjectCustomReturnState::ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task,
                                                         IAIFacade& worker, bool isPrimaryMode) {
    // A third worker gets stand 1 as well, the same as the second.
    const int stand = isPrimaryMode ? 0 : 1;
    CrewSteps steps(ai,
                    {.Function = _aiFunctionTaskFactory.Get(),
                     .MoveToObject = _aiMoveToObjectTaskFactory.Get(),
                     .MoveToPosition = _aiMoveToPositionTaskFactory.Get(),
                     .FakeInteract = _aiFakeInteractTaskFactory.Get(),
                     .WaitForOthers = _aiWaitingForOtherWorkersFactory.Get(),
                     .Interact = _aiInteractTaskFactory.Get(),
                     .SecondaryInteract = _aiSecondaryInteractTaskFactory.Get(),
                     .Tasks = _taskManager.Get(),
                     .Floating = _fxFloatingResourcesManager.Get()},
                    task, worker);
    steps.ShowWorker();
    // Stand 0 is passed for every worker, next to the worker's own stand; for the first worker the
    // two are equal.
    steps.Approach(isPrimaryMode, _isReturnHome, GetWorkerPosition(0), GetWorkerPosition(stand), false);
    steps.WorkTogether(isPrimaryMode);
    // With no positions listed there is nothing to index, and no move is added.
    if (!GetWorkerAfterInteractPositions().empty()) {
        steps.MoveTo(GetWorkerAfterInteractPosition(stand), EMoveType::Empty);
    }
}

void BigObjectCustomReturnState::ProvisionCustomPostPipeline(AIController& ai, const std::shared_ptr<Task>& task,
                                                             IAIFacade& worker, bool /*isPrimaryMode*/) {
    CustomReturnState::ProvisionCustomPostPipeline(ai, task, worker, false);
}

const ComponentType<BigObjectCustomReturnState> bigObjectCustomReturnStateType;

}  // namespace Game
