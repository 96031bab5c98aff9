/*
 * Has a crew work an object together, after which a big object is spawned and sent off.
 * ProvisionCustomPipeline lays out the steps for one worker at a time, and the last of them calls
 * Spawn on the shared SpawnAndMove. The state then waits for the landing signal, or a rocket hit,
 * and leaves it to SpawnAndMove to move both objects on.
 */
#include "interactables/kinds/spawn/spawn_and_move_big_object_state.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/i_state_controller.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/task.h"

namespace Game {

void SpawnAndMoveBigObjectState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    DescribeStands(fields);
    fields("ResourceDropSettings", _spawn.ResourceDropSettings);
}

void SpawnAndMoveBigObjectState::Enter() {
    BaseState::Enter();
    // Landing signals are heard only until Exit, which removes this subscription.
    _signalBus->Subscribe(this, &SpawnAndMoveBigObjectState::OnMoveComplete);
}

void SpawnAndMoveBigObjectState::Exit() {
    BaseState::Exit();
    _signalBus->Unsubscribe(this, &SpawnAndMoveBigObjectState::OnMoveComplete);
}

Vector3 SpawnAndMoveBigObjectState::StandOrigin() const {
    return Object().GetPosition();
}

void SpawnAndMoveBigObjectState::ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task,
                                                         IAIFacade& worker, bool isPrimaryMode) {
    // The primary worker takes stand 0 and any other worker stand 1, both for the work and for the
    // place to go afterwards.
    const int stand = isPrimaryMode ? 0 : 1;
    CrewSteps steps(ai,
                    {.Function = _aiFunctionTaskFactory.Get(),
                     .MoveToObject = _aiMoveToObjectTaskFactory.Get(),
                     .MoveToPosition = _aiMoveToPositionTaskFactory.Get(),
                     .MoveToPositionWithStop = _aiMoveToPositionWithStopCallbackTaskFactory.Get(),
                     .FakeInteract = _aiFakeInteractTaskFactory.Get(),
                     .WaitForOthers = _aiWaitingForOtherWorkersFactory.Get(),
                     .Interact = _aiInteractTaskFactory.Get(),
                     .SecondaryInteract = _aiSecondaryInteractTaskFactory.Get(),
                     .Tasks = _taskManager.Get(),
                     .Floating = _fxFloatingResourcesManager.Get()},
                    task, worker);
    steps.ShowWorker();
    steps.Approach(isPrimaryMode, _isReturnHome, GetWorkerPosition(0), GetWorkerPosition(stand), false);
    steps.WorkTogether(isPrimaryMode);
    // Without positions to go to afterwards the steps end with the shared work, and no spawning
    // step is added.
    if (GetWorkerAfterInteractPositions().empty()) {
        return;
    }
    // Each worker carries this callback, and Spawn acts only on the first call, so the first to
    // arrive releases the object. The weak reference is checked before this is used, because the
    // state may be gone by the time the worker gets there.
    steps.MoveToThenCall(GetWorkerAfterInteractPosition(stand), [this, self = Weak<BaseState>(this)](IAIFacade&) {
        if (self) {
            _spawn.Spawn(*_container, *this);
        }
    });
}

bool SpawnAndMoveBigObjectState::TryChangeStateAfterFireworkRocketHit() {
    // The hit moves the own object on even if nothing was spawned yet; the false result comes
    // after that step has been made.
    _spawn.OnRocketHit(*_stateController);
    return false;
}

void SpawnAndMoveBigObjectState::OnMoveComplete(const FlyingStateControllerMoveCompleteSignal& signal) {
    _spawn.OnMoveComplete(signal, *_stateController);
}

const ComponentType<SpawnAndMoveBigObjectState> spawnAndMoveBigObjectStateType;

}  // namespace Game
