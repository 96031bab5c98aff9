/*
 * Walks a citizen off the map as a chain of queued AI tasks, with steps between them that fire
 * signals and make choices. GoHomeTask picks the route once: by the level's three markers, or
 * straight to a home. The marker route is queued in two parts, because AtResolve looks at the way
 * onward only on arrival and then queues the rest. Both routes end in the goal event and in Leave,
 * which destroys the worker's object, so nothing that needs the worker may be queued after it.
 * CancelTask clears the flag that keeps the route from being queued twice.
 */
#include "workers/citizens/citizen_controller.h"

#include "core/collections/sequences_value_helper.h"
#include "engine/animation/figure_player.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/boats/ship_boat_state.h"
#include "level/goals/goal_signals.h"
#include "level/goals/goal_target.h"
#include "level/goals/worker_home_signals.h"
#include "level/states/game_state_signals.h"
#include "map/buildings/i_building_manager.h"
#include "map/buildings/worker_provider_building.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path.h"
#include "map/paths/way_point.h"
#include "map/workers/i_worker_manager.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_move_to_object_task.h"
#include "workers/ai/ai_timeout_task.h"
#include "workers/ai/ai_wait_aviability_path_task.h"
#include "workers/i_worker_view.h"
#include "workers/worker.h"
#include "workers/worker_facade.h"

namespace Game {

namespace {

/// Citizens waiting at a "Wait" marker stand this far around it.
constexpr float WaitingCircle = 0.85f;
// The move task takes its move type as a float, hence the cast.
const float Walking = static_cast<float>(EMoveType::Box);

}  // namespace

void CitizenController::Initialize() {
    WorkerController::Initialize();
    _signalBus->Subscribe(this, &CitizenController::OnGamePauseChanged);
}

void CitizenController::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    // The figures are an optional binding, so a citizen without them skips the freeze.
    if (!_animations) {
        return;
    }
    for (Engine::FigurePlayer* animation : *_animations) {
        animation->TimeScale = signal.Flag ? 0 : 1;
    }
}

void CitizenController::CancelTask(bool withCallback) {
    WorkerController::CancelTask(withCallback);
    // Without this reset the next GoHomeTask would return at once, and a citizen stopped on its
    // way would never set off again.
    _isAlreadyGoHome = false;
}

void CitizenController::GoHomeTask(float /*delay*/) {
    // Sets the flag and reads its old value in one go, so repeated calls while a walk is queued
    // add no second route.
    if (std::exchange(_isAlreadyGoHome, true)) {
        return;
    }
    Engine::SceneObject* finish = Engine::Scenes::FindWithTag(FinishTag);
    Engine::SceneObject* wait = Engine::Scenes::FindWithTag(WaitTag);
    Engine::SceneObject* resolve = Engine::Scenes::FindWithTag(ResolveTag);
    // The markers count only as a full set and only without a home target. If one of the three is
    // missing, the citizen takes the direct route to the main home.
    if (finish != nullptr && wait != nullptr && resolve != nullptr && _homeTarget == nullptr) {
        PushMarkerRoute(*wait, *resolve, *finish);
        return;
    }
    Engine::SceneObject* target = _homeTarget != nullptr ? _homeTarget : MainHome();
    if (target != nullptr) {
        PushDirectRoute(*target);
    }
}

void CitizenController::PushMarkerRoute(Engine::SceneObject& wait, Engine::SceneObject& resolve,
                                        Engine::SceneObject& finish) {
    _aiController->PushTask(_aiWaitAviabilityOneOfSeveralPathsTaskFactory->Create({&wait, &finish}));
    _aiController->PushTask(_aiMoveToObjectTaskFactory->Create(resolve, Walking, true));
    // The markers are captured by reference, so they must outlive the queued walk. The step runs
    // after the move, when the way onward may differ from what it was at the start.
    PushStep([this, &wait, &resolve, &finish] { AtResolve(wait, resolve, finish); });
}

void CitizenController::AtResolve(Engine::SceneObject& wait, Engine::SceneObject& resolve,
                                  Engine::SceneObject& finish) {
    const PathPtr onward = _pathGraph->SearchPath(resolve.GetPosition(), finish.GetPosition(), false);
    // No path at all is treated like a shut one: the citizen goes back to the "Wait" marker,
    // stands aside and waits for the way to "Finish" to open.
    if (onward == nullptr || onward->PathStatus != Path::EPathStatus::Ok) {
        _aiController->PushTask(_aiMoveToObjectTaskFactory->Create(wait, Walking, true));
        PushStep([this, &wait] { StandAround(wait, WaitingCircle); });
        _aiController->PushTask(_aiWaitAviabilityPathTaskFactory->Create(finish));
        // Citizens that waited together set off one after another.
        _aiController->PushTask(_aiTimeoutTaskFactory->Create(SequencesValueHelper::NextValueDelay()));
    }
    // Queued in both cases: straight away when the way is open, or behind the waiting tasks when
    // it is shut.
    PushFinish(finish);
}

// The order matters: the signals frame the walk, the goal event reads the worker's view while it
// still exists, and boarding comes before Leave, which destroys the worker's object.
void CitizenController::PushFinish(Engine::SceneObject& finish) {
    PushStep([this] { _signalBus->Fire(WorkerMovingToHomeSignal{&Worker()}); });
    _aiController->PushTask(_aiMoveToObjectTaskFactory->Create(finish, Walking, true));
    PushStep([this] { _signalBus->Fire(WorkerMovedToHomeSignal{&Worker()}); });
    PushStep([this] { FireGoalEvent(); });
    PushStep([this, &finish] {
        Board(finish);
        Leave();
    });
}

// Like PushFinish but without boarding: a home takes no passenger, so the citizen leaves right
// after its goal event.
void CitizenController::PushDirectRoute(Engine::SceneObject& target) {
    PushStep([this] { _signalBus->Fire(WorkerMovingToHomeSignal{&Worker()}); });
    _aiController->PushTask(_aiMoveToObjectTaskFactory->Create(target, Walking, false));
    PushStep([this] { _signalBus->Fire(WorkerMovedToHomeSignal{&Worker()}); });
    PushStep([this] { FireGoalEvent(); });
    PushStep([this] { Leave(); });
}

void CitizenController::Board(Engine::SceneObject& finish) const {
    // A marker laid on the landing stands for the way point under it, where the boat is moored: one that holds the
    // landing, or one that has let go of it so that the townsfolk walk on board, as a mended swamped boat does.
    const WayPoint* point = finish.GetComponent<WayPoint>();
    // The marker may carry a way point itself; otherwise the one at its position is taken. With
    // neither there is no mooring to look for, and the citizen leaves without boarding.
    if (point == nullptr) {
        point = _pathGraph->GetWayPoint(finish.GetPosition());
    }
    if (point == nullptr) {
        return;
    }
    for (StateController* controller : Engine::Scenes::FindComponents<StateController>()) {
        const bool isMooredHere = controller->GetWayPoint() == point || point->IsAttached(controller->Object());
        // The cast gives null for a controller in another state, so only an object that is
        // currently in its boat state takes the passenger.
        if (auto* boat = isMooredHere ? dynamic_cast<ShipBoatState*>(controller->GetCurrentState()) : nullptr) {
            boat->Passenger(*_nameSkin);
        }
    }
}

void CitizenController::FireGoalEvent() const {
    // Without a facade the event still goes out, with an empty tag.
    const std::string tag = _workerFacade ? _workerFacade->GetWorkerView().GetGoalTag() : std::string();
    _signalBus->Fire(GoalEventSignal{.String = tag, .GoalTarget = GetGoalTarget()});
}

void CitizenController::Leave() {
    // Unregistered first, while the worker's object still exists, so that the manager is not left
    // holding a worker whose object is gone.
    _workerManager->TryUnregisterWorker(Worker());
    if (Engine::SceneObject* object = Worker().GetSceneObject()) {
        object->Destroy();
    }
}

void CitizenController::StandAround(const Engine::SceneObject& marker, float distance) const {
    if (Engine::SceneObject* object = Worker().GetSceneObject()) {
        // Places the citizen at once instead of walking it there. With the marker at (4, 2), a
        // direction of (1, 0) and a distance of 0.85 it lands at (4.85, 2), keeping its own Z.
        const Engine::Vector3 place = marker.GetPosition() + SequencesValueHelper::NextValueOnRound() * distance;
        object->SetPosition({place.X, place.Y, object->GetPosition().Z});
    }
}

Engine::SceneObject* CitizenController::MainHome() const {
    IWorkerProviderBuilding* home =
        _buildingManager->GetBuildingForWorkerType(EWorkerType::Worker, ESubLevelType::Main);
    return home != nullptr ? home->GetSceneObject() : nullptr;
}

}  // namespace Game
