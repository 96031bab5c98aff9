// The errands of `WorkerController`: the trips around a task's work, the hand-in, and the small queries.

#include <algorithm>

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "fx/drops/fx_drop_resources_manager.h"
#include "fx/floating/fx_floating_resources_manager.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/state.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/taps/pickups/resource_drop_settings_provider.h"
#include "level/goals/worker_home_signals.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "map/buildings/worker_provider_building.h"
#include "map/paths/path.h"
#include "map/paths/way_point.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "map/workers/worker_signals.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_drag_task.h"
#include "workers/ai/ai_drop_task.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_fake_interact_task.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_move_to_object_task.h"
#include "workers/ai/ai_move_to_position_task.h"
#include "workers/ai/ai_movement_controller.h"
#include "workers/ai/ai_timeout_task.h"
#include "workers/ai/ai_view_controller.h"
#include "workers/ai/ai_worker_access.h"
#include "workers/movement/worker_movement_controller.h"
#include "workers/pipeline/worker_controller.h"
#include "workers/worker.h"
#include "workers/worker_facade.h"
#include "workers/worker_model.h"

namespace Game {

namespace {

/// Farther than this from its home slot, a worker walks to the door before it goes in.
constexpr float AtHomeDistance = 1;
/// A worker fetching the cost from home gathers it for at least this long after the tap.
constexpr float GatheringSeconds = 0.25f;
/// The speed of a worker running home unseen.
constexpr float TeleportMultiplier = 100;
// Doubles the movement speed once the wait in StartExitSequence is over.
constexpr float ExitMultiplier = 2;

// Both type and id must match, so the factor of the exit sequence, which is also a Movement one,
// is left alone. The match does not tell who added the factor; LeaveTeleportTransit uses
// _isTeleportingHome for that.
bool IsTeleportFactor(const WorkerSpeedMultiplier& multiplier) {
    return multiplier.type == WorkerSpeedMultiplierType::Movement &&
           multiplier.id == WorkerSpeedMultiplierIds::Teleport;
}

}  // namespace

// Queues the whole round trip at once: walk home empty-handed, gather there, show the cost being
// spent, then walk to the object carrying it. Without a home or a scene object to walk to, the
// trip shrinks to the plain walk of CustomMovementAITask.
void WorkerController::GoHomeForResources(const std::shared_ptr<Task>& task) {
    Engine::SceneObject* home = GetHomeSceneObject();
    Engine::SceneObject* target = task->GetTarget()->GetSceneObject();
    if (home == nullptr || target == nullptr) {
        CustomMovementAITask(task);
        return;
    }
    _aiController->PushTask(_aiMoveToObjectTaskFactory->Create(*home, static_cast<float>(EMoveType::Empty), false));
    auto* homeTarget = dynamic_cast<IInteractableTarget*>(GetHome());
    // An object within 1 of the home needs no gathering and shows no spending effect, and neither
    // does a home that is not an interactable target. Both walks are queued all the same.
    if (PlaneDistance(target->GetPosition(), GetHomePosition()) > AtHomeDistance && homeTarget != nullptr) {
        // The time is taken now, while queueing, not when the worker reaches home. A task created
        // 0.1 s ago leaves 0.15 s of gathering; one created 0.4 s ago would give a negative time,
        // which is raised to 0.
        const double elapsed = Time::Real() - task->GetCreateTime();
        const auto duration = static_cast<float>(std::max(0.0, GatheringSeconds - elapsed));
        _aiController->PushTask(_aiFakeInteractTaskFactory->Create(
            duration, static_cast<float>(EInteractionType::Gathering), *homeTarget, *_aiFacade));
        // Runs only after the gathering, and the captured shared pointer keeps the task alive
        // until then.
        PushStep([this, task] {
            if (_floatingResourcesManager) {
                _floatingResourcesManager->SpendResources(GetHomePosition(), task->GetBorrowedResources());
            }
        });
    }
    // The object's balance may name how the worker moves while carrying the cost. An object
    // without balance settings, or with None there, falls back to Box.
    const auto* provider = dynamic_cast<const IBalanceSettingsProvider*>(task->GetTarget());
    const BalanceSettings* balance = provider != nullptr ? provider->GetBalanceSettings() : nullptr;
    const EMoveType before = balance != nullptr ? balance->MoveTypeBefore : EMoveType::None;
    const EMoveType moveType = before == EMoveType::None ? EMoveType::Box : before;
    _aiController->PushTask(_aiMoveToObjectTaskFactory->Create(*target, static_cast<float>(moveType), false));
}

// Queues the side step, the delay and then the decision how to enter. The side step comes before
// the check for a home, so it can be queued even for a worker without one.
void WorkerController::GoHomeTask(float delay) {
    PushSideStep();
    IWorkerProviderBuilding* home = GetHome();
    if (home == nullptr) {
        const Engine::SceneObject* object = Worker().GetSceneObject();
        Log::TraceErrorFormat(GameLogTag::Manager,
                              "WorkerController: Can't go Home, WorkerProviderBuildings is NULL. Worker: {0} [{1}], "
                              "Scene: {2}",
                              Worker().GetWorkerType(), object != nullptr ? object->GetName() : std::string(),
                              Engine::Scenes::GetActive().Name);
        return;
    }
    const Engine::Vector3 homeSlot = GetWorkerPosition();
    _aiController->PushTask(_aiTimeoutTaskFactory->Create(delay));
    // Entering is decided in a step because its distance check must see where the worker stands
    // after the side step and the delay. What EnterHome pushes therefore lands behind anything
    // queued after this call.
    PushStep([this, homeSlot] { EnterHome(homeSlot); });
}

void WorkerController::PushSideStep() {
    // The way point is read at the call, not when the queue gets to the side step.
    const WayPoint* latest = _aiFacade->GetMovementController().GetLatestWayPoint();
    if (latest == nullptr) {
        return;
    }
    // Only the first neighbour with something attached is looked at, and the worker steps to the neighbour beside it.
    const std::vector<WayPoint*>& neighbours = latest->ConnectedWayPoints;
    const auto found = std::ranges::find_if(
        neighbours, [](const WayPoint* point) { return point != nullptr && !point->ConnectedSceneObjects.empty(); });
    // Two neighbours are the minimum: one holds the collectable, the other is the place to step
    // to. With neighbours A, B, C and the object at B the worker goes to C; with it at C there is
    // no next one, so it goes back to B.
    if (found == neighbours.end() || neighbours.size() < 2 || !HasCollectableAbove(**found)) {
        return;
    }
    const WayPoint* aside = std::next(found) != neighbours.end() ? *std::next(found) : *std::prev(found);
    if (aside == nullptr) {
        return;
    }
    // The two signals enclose only this side step, not the walk home that follows.
    PushStep([this] { _signalBus->Fire(WorkerMovingToHomeSignal{&Worker()}); });
    _aiController->PushTask(_aiMoveToPositionTaskFactory->Create(aside->Object().GetPosition(),
                                                                 static_cast<float>(EMoveType::Empty), true));
    PushStep([this] { _signalBus->Fire(WorkerMovedToHomeSignal{&Worker()}); });
}

// An object counts when its current state provides resource drop settings and lies strictly higher
// in Y than the worker. Null or destroyed objects and those without a state controller are passed
// over.
bool WorkerController::HasCollectableAbove(const WayPoint& point) const {
    const float workerHeight = AIWorkerAccess::GetWorkerPosition(*_aiFacade).Y;
    return std::ranges::any_of(point.ConnectedSceneObjects, [workerHeight](const Engine::SceneObject* object) {
        const auto* controller =
            object != nullptr && !object->IsDestroyed() ? object->GetComponent<StateController>() : nullptr;
        const IState* state = controller != nullptr ? controller->GetCurrentState() : nullptr;
        // The cast of a null state gives null, so the position is read only when there is a state.
        return dynamic_cast<const IResourceDropSettingsProvider*>(state) != nullptr &&
               state->GetPosition().Y > workerHeight;
    });
}

// Runs inside a queue step, possibly long after GoHomeTask, so the home is looked up again. A
// worker farther than 1 from its slot walks to the building first; a nearer one skips that walk
// but still goes through WorkerEnter.
void WorkerController::EnterHome(Engine::Vector3 homeSlot) {
    IWorkerProviderBuilding* home = GetHome();
    if (home == nullptr) {
        return;
    }
    if (PlaneDistance(AIWorkerAccess::GetWorkerPosition(*_aiFacade), homeSlot) > AtHomeDistance) {
        _aiController->PushTask(
            _aiMoveToPositionTaskFactory->Create(GetHomePosition(), static_cast<float>(EMoveType::Empty), false));
    }
    // A step of its own, so the building learns of the worker only after the walk to it has ended.
    PushStep([this] {
        if (IWorkerProviderBuilding* building = GetHome()) {
            building->WorkerEnter(Worker());
        }
    });
    _aiController->PushTask(
        _aiMoveToPositionTaskFactory->Create(GetWorkerPosition(), static_cast<float>(EMoveType::Empty), true));
}

// Unless forced, it leaves the queue untouched while a path home exists. A home that is not a task
// target cannot be checked for a path, so the worker is teleported.
void WorkerController::TeleportationToHome(bool force) {
    auto* homeTarget = dynamic_cast<const ITaskTarget*>(GetHome());
    if (!force && homeTarget != nullptr && _taskManager->CheckPathAvailable(*homeTarget, &Worker())) {
        return;
    }
    if (GetHome() == nullptr) {
        // There is nowhere to teleport to; going home logs why.
        GoHomeTask(0);
        return;
    }
    // Everything queued is dropped, including steps that would have finished the walk home, so the
    // flag is cleared here by hand.
    _aiController->Reset();
    _isReturningHome = false;
    // The step that runs this has just been stopped; the queue removes this first step in its place.
    PushStep([] {});
    PushTeleportHome();
    // The teleport ends at the worker's slot, so EnterHome normally finds it within 1 and skips
    // the walk to the door.
    GoHomeTask(0);
}

// The teleport is really a move at a hundredfold speed while hidden. The steps hide and speed up
// the worker, move it to its slot, hand in what it carries and undo the disguise.
// _isTeleportingHome marks the time between, so that LeaveTeleportTransit can undo it if the queue
// is lost halfway.
void WorkerController::PushTeleportHome() {
    PushStep([this] {
        SetWorkerState(EWorkerState::Busy);
        if (IAIViewController* view = _aiFacade->GetViewController()) {
            view->ShowTeleportationEffect();
        }
        AIWorkerAccess::SetVisible(*_aiFacade, false);
        WorkerSpeedMultiplier teleport{.type = WorkerSpeedMultiplierType::Movement,
                                       .id = std::string(WorkerSpeedMultiplierIds::Teleport),
                                       .multiplier = TeleportMultiplier};
        Worker().AddSpeedMultiplier(teleport);
        _isTeleportingHome = true;
    });
    // The slot and the way of moving are fixed now, while queueing; what is handed in is read only
    // when the step below runs.
    const Engine::Vector3 homeSlot = GetWorkerPosition();
    const EMoveType moveType = IsContainsResources() ? EMoveType::Box : EMoveType::Empty;
    _aiController->PushTask(_aiMoveToPositionTaskFactory->Create(homeSlot, static_cast<float>(moveType), true));
    PushStep([this, homeSlot] {
        DropResources(homeSlot, _isContainsResources);
        // Emptied right after the hand-in, because a later step may call DropResources again and
        // would otherwise add the same load to the stock twice.
        _isContainsResources.reset();
        // The steps that would have ended the task went with the reset.
        SetDoneIfFinished(_model->GetCurrentTask());
    });
    // The worker is visible and back at its own speed before it is announced as free.
    PushStep([this] {
        SetWorkerState(EWorkerState::Free);
        EndTeleportHome();
        FireWorkerFree();
    });
}

// Reverts what the first step of PushTeleportHome did, except the Busy state, which the caller has
// to change.
void WorkerController::EndTeleportHome() {
    Worker().RemoveSpeedMultiplier(IsTeleportFactor);
    AIWorkerAccess::SetVisible(*_aiFacade, true);
    _isTeleportingHome = false;
}

// For a worker whose queue was cut off while it was hidden or racing. An unfinished teleport home
// is undone on the spot; a worker inside a teleporter is sent out of it.
void WorkerController::LeaveTeleportTransit() {
    if (_isTeleportingHome) {
        // The steps that would end the teleport home are gone: the worker must not stay hidden and racing.
        EndTeleportHome();
        return;
    }
    const std::vector<WorkerSpeedMultiplier>& factors = Worker().GetAllSpeedMultipliers();
    WayPoint* latest = _movement ? _movement->GetLatestTeleportWayPoint() : nullptr;
    // A known teleport way point is not enough: the speed factor must still be on the worker. A
    // body without a movement controller has no such point and stops here too.
    if (latest == nullptr || std::ranges::none_of(factors, IsTeleportFactor)) {
        return;
    }
    // Inside a teleporter's tunnel: the worker comes out at the tunnel's main mouth.
    std::vector<WayPoint*> candidates{latest};
    // The latest point comes first in the list, so it wins over its neighbours if it is itself a
    // main mouth. If none qualifies, nothing is changed.
    candidates.insert(candidates.end(), latest->ConnectedWayPoints.begin(), latest->ConnectedWayPoints.end());
    const auto mouth = std::ranges::find_if(candidates, [](const WayPoint* point) {
        return point != nullptr && point->IsTeleport() && point->Type == EWayPointType::Main;
    });
    if (mouth != candidates.end()) {
        GoToSpawnPoint((*mouth)->Object().GetPosition());
    }
}

// Forces the teleport even when a path exists. The home position is recorded before anything is
// queued, for the closing step.
void WorkerController::TeleportWhileReturningHome() {
    _aiController->Reset();
    _isReturningHome = false;
    const Engine::Vector3 homePosition = GetHomePosition();
    TeleportationToHome(true);
    // After a teleport the load has already been handed in, so DropResources finds nothing and
    // returns. Without a home no teleport was queued, and this step is the one that hands in the
    // load. It runs before the steps that EnterHome appends.
    PushStep([this, homePosition] {
        DropResources(homePosition, _isContainsResources);
        _isContainsResources.reset();
        SetWorkerState(EWorkerState::Free);
        FireWorkerFree();
    });
}

// Drops the queue and frees the worker at once, so it already counts as free during the walk. The
// state and the announcement are repeated on arrival.
void WorkerController::GoToSpawnPoint(Engine::Vector3 position) {
    _aiController->Reset();
    SetWorkerState(EWorkerState::Free);
    FireWorkerFree();
    EnableTap();
    _aiController->PushTask(_aiMoveToPositionTaskFactory->Create(position, static_cast<float>(EMoveType::Empty), true));
    PushStep([this] {
        SetWorkerState(EWorkerState::Free);
        FireWorkerFree();
    });
}

// Replaces whatever was queued with a drag and a drop. The worker is busy from the call until the
// step after the drop frees it.
void WorkerController::DragAndDrop(Engine::Vector3 position) {
    _aiController->Reset();
    EnableTap();
    SetWorkerState(EWorkerState::Busy);
    FireWorkerBusy();
    _aiController->PushTask(_aiDragTaskFactory->Create(*_aiFacade));
    // Only X and Y of the position are passed on; the depth is discarded.
    _aiController->PushTask(_aiDropTaskFactory->Create(position.XY()));
    PushStep([this] {
        SetWorkerState(EWorkerState::Free);
        FireWorkerFree();
    });
}

// Cancels the current task first, since the steps below need a queue of their own. The worker is
// then Busy, and nothing in this sequence frees it again.
void WorkerController::StartExitSequence(Engine::SceneObject& exitTarget, float delay) {
    CancelTask(true);
    SetWorkerState(EWorkerState::Busy);
    PushStep([this] {
        IAIAnimationController& animation = _aiFacade->GetAnimationController();
        // Lets the dance play on while the game is paused.
        animation.SetIgnorePause(true);
        animation.SetState(EAIAnimationState::Dancing, false);
    });
    // Checked at the call, after the dance has been queued: with the exit gone the worker dances
    // where it stands and does not leave.
    if (exitTarget.IsDestroyed()) {
        return;
    }
    _aiController->PushTask(_aiTimeoutTaskFactory->Create(delay));
    // Added in a step so that the speed changes only after the delay, just before the walk out.
    PushStep([this] {
        Worker().AddSpeedMultiplier({.type = WorkerSpeedMultiplierType::Movement,
                                     .id = std::string(WorkerSpeedMultiplierIds::ExitSequence),
                                     .multiplier = ExitMultiplier});
    });
    _aiController->PushTask(_aiMoveToObjectTaskFactory->Create(exitTarget, static_cast<float>(EMoveType::Empty), true));
    // The setting is read while queueing, but the hiding waits until the walk to the exit is done.
    if (*_hideOnExit) {
        PushStep([this] { AIWorkerAccess::SetVisible(*_aiFacade, false); });
    }
}

// Acts at once and leaves the queue as it is, unlike the dance, which waits its turn.
void WorkerController::Sad() {
    IAIAnimationController& animation = _aiFacade->GetAnimationController();
    animation.SetIgnorePause(true);
    animation.SetState(EAIAnimationState::Sad, false);
}

// Scales each stack by the load's multiplier, so a stack of 3 with multiplier 2 enters the stock
// as 6. It does not clear the load: callers that pass the carried resources reset them afterwards.
// An empty optional does nothing.
void WorkerController::DropResources(Engine::Vector3 position, const std::optional<Game::DropResources>& resources) {
    if (!resources) {
        return;
    }
    ResourceStacks stacks;
    for (const ResourceStack& stack : resources->ResourceStacks) {
        stacks.push_back(stack * resources->Multiplier);
    }
    if (_dropResourcesManager) {
        _dropResourcesManager->DropResources(position, stacks, false, false);
    }
    // The stock is credited whether or not the effect managers exist, and only once, though the
    // drop effect may be shown twice.
    _resourceManager->Push(stacks);
    // This is the flag read once in Initialize, not _isReturningHome, which changes during play.
    if (_isReturnHome && _workerFacade) {
        _workerFacade->PlayDropResourceAudio();
    }
    if (_dropResourcesManager && resources->AdditionalResources) {
        _dropResourcesManager->DropResources(position, stacks, true, false);
    }
    if (_floatingResourcesManager && resources->IsDropEffect) {
        _floatingResourcesManager->DropResources(position, stacks, false);
    }
}

// A load with no stacks counts as carrying nothing here, although GetContainsResources still
// returns a pointer to it.
bool WorkerController::IsContainsResources() const {
    return _isContainsResources && !_isContainsResources->ResourceStacks.empty();
}

bool WorkerController::IsContainsResources(EResourceType type) const {
    return _isContainsResources && std::ranges::any_of(_isContainsResources->ResourceStacks, [type](const auto& stack) {
               return stack.ResourceType == type;
           });
}

// Points into the controller's own field, so it must not be kept past a reset or a new load.
const Game::DropResources* WorkerController::GetContainsResources() const {
    return _isContainsResources ? &*_isContainsResources : nullptr;
}

void WorkerController::ResetContainsResources() {
    _isContainsResources.reset();
}

// Takes effect when the load is handed in. With nothing carried the value is dropped, not kept for
// the next load.
void WorkerController::SetResourceMultiplier(int multiplier) {
    if (_isContainsResources) {
        _isContainsResources->Multiplier = multiplier;
    }
}

void WorkerController::Tap() {
    TapEvent.Invoke();
}

void WorkerController::DisableTap() {
    AIWorkerAccess::SetTapEnabled(*_aiFacade, false);
}

void WorkerController::EnableTap() {
    AIWorkerAccess::SetTapEnabled(*_aiFacade, true);
}

IWorkerProviderBuilding* WorkerController::GetHome() const {
    return Worker().GetWorkerProviderBuilding();
}

Engine::SceneObject* WorkerController::GetHomeSceneObject() const {
    IWorkerProviderBuilding* home = GetHome();
    return home != nullptr ? home->GetSceneObject() : nullptr;
}

// Without a home this is the zero vector, which looks like a real place; callers that must tell
// the difference check GetHome.
Engine::Vector3 WorkerController::GetHomePosition() const {
    const Engine::SceneObject* home = GetHomeSceneObject();
    return home != nullptr ? home->GetPosition() : Engine::Vector3{};
}

// The building assigns the slot for this particular worker; without a home the result is again the
// zero vector.
Engine::Vector3 WorkerController::GetWorkerPosition() const {
    IWorkerProviderBuilding* home = GetHome();
    return home != nullptr ? home->GetWorkerPosition(Worker()) : Engine::Vector3{};
}

}  // namespace Game
