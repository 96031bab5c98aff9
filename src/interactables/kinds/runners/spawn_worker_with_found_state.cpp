/*
 * Waits for a change of paths or states, then sends a single runner to the nearest matching
 * object. Entering gathers the candidates by goal tag; each signal then searches them for one that
 * stands in the wanted state and has an open path. A hit moves the target on, spawns the runner
 * and moves this object on, in that order. One flag, never reset here, ends all later searches.
 */
#include "interactables/kinds/runners/spawn_worker_with_found_state.h"

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/assets/templates/template.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/path_controller.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/nearest_first.h"
#include "interactables/kinds/runners/spawn_placement.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path.h"
#include "map/paths/path_changed_signal.h"
#include "map/workers/i_worker_manager.h"
#include "workers/i_worker_controller.h"
#include "workers/orders/runner_orders.h"
#include "workers/view/worker_view.h"
#include "workers/worker_facade.h"

namespace Game {

namespace {

WayPoint* FirstWayPoint(const IPathController& object) {
    const std::vector<WayPoint*> points = object.GetWayPoints();
    return points.empty() ? nullptr : points.front();
}

}  // namespace

void SpawnWorkerWithFoundState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("WorkerTemplate", WorkerTemplate);
    fields("SpawnPoint", SpawnPoint);
    fields("TargetStateNumber", TargetStateNumber);
    fields("CustomNextState", CustomNextState);
}

void SpawnWorkerWithFoundState::Enter() {
    BaseState::Enter();
    // The candidates are gathered before the subscriptions, so the first signal already finds a
    // filled list. No search is made at this point; it takes a signal to start one.
    CollectCandidates();
    _signalBus->Subscribe(this, &SpawnWorkerWithFoundState::OnPathChanged);
    _signalBus->Subscribe(this, &SpawnWorkerWithFoundState::OnStateChanged);
}

void SpawnWorkerWithFoundState::Exit() {
    _signalBus->Unsubscribe(this, &SpawnWorkerWithFoundState::OnPathChanged);
    _signalBus->Unsubscribe(this, &SpawnWorkerWithFoundState::OnStateChanged);
}

// Starts from the object's own tag and replaces it if the template holds a view. The tag is a
// string of its own, so it outlives the copy it was read from.
std::string SpawnWorkerWithFoundState::FindGoalTag() const {
    const auto* own = dynamic_cast<const StateController*>(_stateController.Get());
    std::string tag = own != nullptr ? own->GetGoalTag() : std::string();
    if (!WorkerTemplate) {
        return tag;
    }
    // A dormant copy, read and dropped: the template's view says whom the runner counts for.
    SceneObject& copy = WorkerTemplate->Build(nullptr);
    // Inactive objects must be included, because the copy is dormant and its view would otherwise
    // be passed over.
    if (const auto* view = copy.GetComponentInChildren<WorkerView>(Inactive::Include)) {
        tag = view->ResolveGoalTag();
    }
    copy.DestroyNow();
    return tag;
}

// Filters by tag alone, since the state and the path of a candidate can change later and are
// tested anew in each search. Clearing the list keeps a second entry from doubling it.
void SpawnWorkerWithFoundState::CollectCandidates() {
    const std::string tag = FindGoalTag();
    _stateControllers.clear();
    for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        auto* controller = dynamic_cast<StateController*>(target);
        if (controller != nullptr && controller->GetGoalTag() == tag) {
            _stateControllers.push_back(controller);
        }
    }
}

void SpawnWorkerWithFoundState::OnPathChanged(const PathChangedSignal& /*signal*/) {
    Search();
}

void SpawnWorkerWithFoundState::OnStateChanged(const StateChangedGlobalSignal& /*signal*/) {
    Search();
}

// Both objects need a first way point for a path to be searched. The state index is compared
// before the search, so candidates in other states cost no path finding.
std::vector<StateController*> SpawnWorkerWithFoundState::FindReachable() const {
    ObjectsByWay reachable;
    const WayPoint* own = FirstWayPoint(*_pathController);
    for (StateController* candidate : _stateControllers) {
        const WayPoint* theirs = FirstWayPoint(*candidate);
        if (own != nullptr && theirs != nullptr && candidate->GetCurrentStateIndex() == TargetStateNumber) {
            reachable.AddWhenOpen(candidate, _pathGraph->SearchPath(*own, *theirs, false));
        }
    }
    return reachable.NearestFirst();
}

void SpawnWorkerWithFoundState::Search() {
    if (_alreadySpawnWorker) {
        return;
    }
    const std::vector<StateController*> reachable = FindReachable();
    if (reachable.empty()) {
        return;
    }
    // Set before anything else happens, because Spawn fires a path change while this state may
    // still be subscribed, which leads straight back here. Without the flag, that nested call
    // could pick another target and spawn a second runner.
    _alreadySpawnWorker = true;
    StateController& target = *reachable.front();
    target.NextState();
    // A spawn that fails for want of a template or a worker does not undo the step: the target has
    // moved on, the flag stays set and this object still leaves the state.
    Spawn(target);
    // Zero counts as a real state index, so 0 jumps to state 0, while the default of -1 moves one
    // state on.
    if (CustomNextState < 0) {
        _stateController->NextState();
    } else {
        _stateController->SetState(CustomNextState);
    }
}

void SpawnWorkerWithFoundState::Spawn(StateController& target) {
    if (!WorkerTemplate) {
        Log::TraceErrorFormat(GameLogTag::Level, &Object(), "SpawnWorkerWithFoundState {0}: WorkerTemplate is not set",
                              Object().GetPath());
        return;
    }
    WorkerFacade* worker = _workerManager->CreateWorker(*WorkerTemplate, 0);
    if (worker == nullptr) {
        return;
    }
    PlaceBesideObject(*worker, SpawnPoint, *_pathController);
    // The pointer cast gives null for a controller that takes no runner orders; such a worker is
    // still placed, and the path change is still announced.
    if (auto* runner = dynamic_cast<IRunnerOrdersTaker*>(&worker->GetWorkerController())) {
        runner->TakeOrders({.TargetController = &target, .WithGoalEventEnd = true});
    }
    _signalBus->Fire(PathChangedSignal{});
}

const ComponentType<SpawnWorkerWithFoundState> spawnWorkerWithFoundStateType;

}  // namespace Game
