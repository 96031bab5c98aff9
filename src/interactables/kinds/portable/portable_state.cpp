/*
 * Queues the errand that carries a load one stop along its route, and makes the state changes that
 * fall between the walks. ProvisionCustomPipeline pushes the steps in order: walk to the load,
 * lift gesture, carry, put-down gesture. Short function tasks between them call back into PickUp
 * and PutDown. These callbacks share the map task, whose status goes from Running through Finished
 * to Done, and the controller pointer that Construct fills in. PickUp has to run before PutDown,
 * because it takes the load off the path and ends the chance to cancel.
 */
#include "interactables/kinds/portable/portable_state.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/path_controller.h"
#include "map/paths/way_point.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_fake_interact_task.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_interact_task.h"
#include "workers/ai/ai_move_to_object_task.h"
#include "workers/ai/ai_move_to_position_task.h"

namespace Game {

void PortableState::Construct() {
    BaseState::Construct();
    // The cast gives null for a controller of another kind, so each later use tests the pointer
    // before following it.
    _controller = dynamic_cast<PortableStateController*>(_stateController.Get());
}

void PortableState::ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                            bool /*isPrimaryMode*/) {
    const Game::BalanceSettings& balance = *GetBalanceSettings();
    // The stop is read as the worker is sent; a later put-down elsewhere does not change where this one goes.
    const WayPoint* next = _controller != nullptr ? _controller->GetNextWaypoint() : nullptr;
    // With no next way point the load is carried to where the state's own object stands.
    const Vector3 destination = next != nullptr ? next->Object().GetPosition() : Object().GetPosition();
    const auto interaction = static_cast<float>(balance.InteractionType);
    SceneObject& load = _controller != nullptr ? _controller->Object() : Object();
    ai.PushTask(_aiMoveToObjectTaskFactory->Create(load, static_cast<float>(balance.MoveTypeBefore), false));
    // The task is captured by value, so the shared pointer keeps it alive for as long as the
    // callback is held. The load is hidden before the pick-up gesture begins, not after it.
    ai.PushTask(_aiFunctionTaskFactory->Create([this, task](IAIFacade&) {
        SetStatus(task, ETaskStatus::Running);
        ShowVisuals(false);
    }));
    // The controller hears the end of the pick-up, and leaves the load alone.
    auto& object = dynamic_cast<IInteractableTarget&>(*_stateController);
    ai.PushTask(_aiInteractTaskFactory->Create(balance.InteractionTime, interaction, object, worker, task));
    ai.PushTask(_aiFunctionTaskFactory->Create([this, task](IAIFacade&) { PickUp(task); }));
    ai.PushTask(_aiMoveToPositionTaskFactory->Create(destination, static_cast<float>(balance.MoveType), false));
    // The put-down gesture is the interaction numbered one above the pick-up's.
    ai.PushTask(_aiFakeInteractTaskFactory->Create(balance.InteractionTime, interaction + 1, object, worker));
    ai.PushTask(_aiFunctionTaskFactory->Create([this, task](IAIFacade&) { PutDown(task); }));
}

void PortableState::PickUp(const std::shared_ptr<Task>& task) const {
    SetStatus(task, ETaskStatus::Finished);
    task->SetIgnoreCancel(true);
    _pathController->DetachFromPath();
}

void PortableState::PutDown(const std::shared_ptr<Task>& task) {
    SetStatus(task, ETaskStatus::Done);
    if (_controller != nullptr) {
        _controller->ReleasePoint();
    }
    Init();
    // The children hidden before the pick-up come back last, once the point is released and the
    // state is initialised again.
    ShowVisuals(true);
}

void PortableState::SetStatus(const std::shared_ptr<Task>& task, ETaskStatus status) const {
    _taskManager->SetTaskStatus(*task, status);
}

void PortableState::ShowVisuals(bool visible) const {
    // Only the direct children are switched; the state's own object stays active.
    for (SceneObject* child : Object().GetChildren()) {
        child->SetActive(visible);
    }
}

void PortableState::AppliedBooster(const BoosterSceneSettings& settings) {
    BaseState::AppliedBooster(settings);
    // This has to follow the base call, or a super worker booster applied just now would stay on
    // record.
    ForgetAppliedBoosters(BoosterType::SuperWorker);
}

const ComponentType<PortableState> portableStateType;

}  // namespace Game
