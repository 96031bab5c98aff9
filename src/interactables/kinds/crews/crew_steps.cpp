/*
 * Fills the AI queue of one crew worker at a big object. The acting methods only push steps, so
 * the order in which they are called is the order in which the worker acts, and nothing happens
 * until the queue runs. The primary worker may go home for the cost first, and it alone sets the
 * task running; the others walk straight to their own stands and join in after the shared wait.
 */
#include "interactables/kinds/crews/crew_steps.h"

#include <algorithm>

#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "fx/floating/fx_floating_resources_manager.h"
#include "interactables/framework/interactable_target.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "map/buildings/worker_provider_building.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_fake_interact_task.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_interact_task.h"
#include "workers/ai/ai_move_to_object_task.h"
#include "workers/ai/ai_move_to_position_task.h"
#include "workers/ai/ai_secondary_interact_task.h"
#include "workers/ai/ai_view_controller.h"
#include "workers/ai/ai_wait_for_other_workers.h"
#include "workers/worker.h"

namespace Game {
namespace {

/// Nearer than this, home stands at the object and the worker picks nothing up to show.
constexpr float AtHomeDistance = 1;
/// The pick-up at home lasts what is left of this since the tap.
constexpr double PickUpSeconds = 0.25;

// Null when the task's target offers no balance settings. `CarryingMoveType` then falls back to a
// default, and `WorkTogether` queues the wait but no work.
const BalanceSettings* BalanceOf(const Task& task) {
    const auto* provider = dynamic_cast<const IBalanceSettingsProvider*>(task.GetTarget());
    return provider != nullptr ? provider->GetBalanceSettings() : nullptr;
}

float PlaneDistance(Engine::Vector3 a, Engine::Vector3 b) {
    // Height is left out: (0, 0, 5) and (3, 4, 0) are 5 apart.
    return Engine::Distance(a.XY(), b.XY());
}

}  // namespace

CrewSteps::Factories CrewStepFactories::Get(FXFloatingResourcesManager* floating) const {
    return {.Function = Function.Get(),
            .MoveToObject = MoveToObject.Get(),
            .MoveToPosition = MoveToPosition.Get(),
            .FakeInteract = FakeInteract.Get(),
            .WaitForOthers = WaitForOthers.Get(),
            .Interact = Interact.Get(),
            .SecondaryInteract = SecondaryInteract.Get(),
            .Tasks = Tasks.Get(),
            .Floating = floating};
}

// The queued functions capture the task and plain pointers, never `this`, so this object may go
// once the steps are pushed. The managers and the worker must outlive the queue.
CrewSteps::CrewSteps(AIController& ai, const Factories& factories, const std::shared_ptr<Task>& task, IAIFacade& worker)
    : _ai(ai), _factories(factories), _task(task), _worker(worker) {}

void CrewSteps::ShowWorker() {
    _ai.PushTask(_factories.Function->Create([](IAIFacade& worker) {
        if (IAIViewController* view = worker.GetViewController()) {
            view->SetVisibility(true);
        }
    }));
}

bool CrewSteps::NeedsCostFetched(bool isReturnHome) const {
    return isReturnHome && !_task->GetTarget()->GetRequireResourceStack().empty();
}

// Pushes up to three steps: the walk home, the pick-up, and the floating display of what was
// spent. All checks are made now, at queueing time, and each early `true` leaves out the later
// steps but keeps the walk.
bool CrewSteps::FetchCostFromHome(bool isPickUpBesideObject) {
    const auto* worker = dynamic_cast<const IWorker*>(&_worker);
    IWorkerProviderBuilding* home = worker != nullptr ? worker->GetWorkerProviderBuilding() : nullptr;
    Engine::SceneObject* homeObject = home != nullptr ? home->GetSceneObject() : nullptr;
    const Engine::SceneObject* object = _task->GetTarget()->GetSceneObject();
    if (homeObject == nullptr) {
        return false;
    }
    _ai.PushTask(_factories.MoveToObject->Create(*homeObject, static_cast<float>(EMoveType::Empty), false));
    auto* homeTarget = dynamic_cast<IInteractableTarget*>(home);
    const Engine::Vector3 homePosition = homeObject->GetPosition();
    if (homeTarget == nullptr) {
        return true;
    }
    // An object without a scene object counts as not away, and so does a distance of exactly
    // `AtHomeDistance`.
    const bool isAway = object != nullptr && PlaneDistance(object->GetPosition(), homePosition) > AtHomeDistance;
    if (!isAway && !isPickUpBesideObject) {
        return true;
    }
    // Time already passed since the task was made shortens the pick-up: 0.1 s gone leaves 0.15 s,
    // and 0.4 s gone leaves 0 rather than a negative duration.
    const double elapsed = Time::Real() - _task->GetCreateTime();
    const auto pickUp = static_cast<float>(std::max(0.0, PickUpSeconds - elapsed));
    _ai.PushTask(
        _factories.FakeInteract->Create(pickUp, static_cast<float>(EInteractionType::Gathering), *homeTarget, _worker));
    if (!isAway) {
        return true;
    }
    // Home's position is fixed now, while the borrowed resources are read from the task only when
    // the step runs.
    _ai.PushTask(_factories.Function->Create([floating = _factories.Floating, task = _task, homePosition](IAIFacade&) {
        if (floating != nullptr) {
            floating->SpendResources(homePosition, task->GetBorrowedResources());
        }
    }));
    return true;
}

EMoveType CrewSteps::CarryingMoveType() const {
    const BalanceSettings* balance = BalanceOf(*_task);
    const EMoveType before = balance != nullptr ? balance->MoveTypeBefore : EMoveType::None;
    return before == EMoveType::None ? EMoveType::Box : before;
}

void CrewSteps::Approach(bool isPrimary, bool isReturnHome, Engine::Vector3 firstStand, Engine::Vector3 ownStand,
                         bool inclusive) {
    // The order of the conditions matters: `FetchCostFromHome` pushes steps, so it must be reached
    // only by a primary worker with a cost to fetch. When it returns false it has pushed nothing,
    // and that worker walks empty-handed to its own stand like the others.
    if (isPrimary && NeedsCostFetched(isReturnHome) && FetchCostFromHome()) {
        MoveTo(firstStand, CarryingMoveType(), inclusive);
    } else {
        MoveTo(ownStand, EMoveType::Empty, inclusive);
    }
}

void CrewSteps::MoveTo(Engine::Vector3 stand, EMoveType moveType, bool inclusive) {
    _ai.PushTask(_factories.MoveToPosition->Create(stand, static_cast<float>(moveType), inclusive));
}

void CrewSteps::MoveToThenCall(Engine::Vector3 stand, AIWorkerAction onStop) {
    _ai.PushTask(
        _factories.MoveToPositionWithStop->Create(stand, static_cast<float>(EMoveType::Empty), std::move(onStop)));
}

void CrewSteps::WorkTogether(bool isPrimary) {
    // Each worker reports the wait as it reaches its stand. Only the primary worker later sets
    // `Running`, because the whole crew shares one task and its status should change once.
    PushStatus(ETaskStatus::WaitingOthers);
    _ai.PushTask(_factories.WaitForOthers->Create(_task));
    auto* target = dynamic_cast<IInteractableTarget*>(_task->GetTarget());
    const BalanceSettings* balance = BalanceOf(*_task);
    if (target == nullptr || balance == nullptr) {
        return;
    }
    const auto kind = static_cast<float>(balance->InteractionType);
    if (isPrimary) {
        PushStatus(ETaskStatus::Running);
        _ai.PushTask(_factories.Interact->Create(balance->InteractionTime, kind, *target, _worker, _task));
    } else {
        _ai.PushTask(_factories.SecondaryInteract->Create(balance->InteractionTime, kind, *target, _worker, _task));
    }
}

void CrewSteps::PushStatus(ETaskStatus status) {
    // The status is set when the worker reaches this step, not now; the captured shared pointer
    // keeps the task alive until then.
    _ai.PushTask(_factories.Function->Create(
        [tasks = _factories.Tasks, task = _task, status](IAIFacade&) { tasks->SetTaskStatus(*task, status); }));
}

}  // namespace Game
