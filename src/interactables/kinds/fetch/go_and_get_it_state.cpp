/*
 * Makes and runs a task in which a worker collects an item from another object before working on
 * this one. Candidate storehouses are gathered on PreGameplay and filtered by open ways whenever
 * they are asked for. CheckCustomAbilityCreateTask decides whether the task may be made, and
 * ProvisionCustomPipeline then queues the worker's steps. Those steps share the chosen building
 * and a flag for a carried item, which OnInteractionCancelled reads to undo the taking.
 */
#include "interactables/kinds/fetch/go_and_get_it_state.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/nearest_first.h"
#include "level/states/game_state_signals.h"
#include "map/buildings/i_building_manager.h"
#include "map/buildings/storage_provider_building.h"
#include "map/buildings/worker_provider_building.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "map/workers/i_worker_manager.h"
#include "map/workers/worker_way_point.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_interact_task.h"
#include "workers/ai/ai_move_to_object_task.h"
#include "workers/ai/ai_move_to_position_task.h"
#include "workers/worker.h"

namespace Game {

void GoAndGetItState::Construct() {
    BaseState::Construct();
    _signalBus->Subscribe(this, &GoAndGetItState::OnGameStateChanged);
}

void GoAndGetItState::Exit() {
    BaseState::Exit();
    // The subscription is made in Construct and not on entry, so once the state has been left, a
    // later PreGameplay does not rebuild its list.
    _signalBus->Unsubscribe(this, &GoAndGetItState::OnGameStateChanged);
}

ITaskTarget& GoAndGetItState::Target() const {
    return dynamic_cast<ITaskTarget&>(*_stateController);
}

void GoAndGetItState::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::PreGameplay) {
        CollectTargetBuildings();
    }
}

void GoAndGetItState::CollectTargetBuildings() {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    const ResourceStacks cost = balance != nullptr ? balance->Cost : ResourceStacks{};
    // Emptied first, so that a second PreGameplay does not list the same building twice.
    _targetBuildings.clear();
    for (IBuilding* building : _buildingManager->GetAllBuildings()) {
        const auto* storage = dynamic_cast<const IStorageProviderBuilding*>(building);
        auto* controller = dynamic_cast<StateController*>(building);
        // A candidate must be both a storage and a StateController: the storage side answers for
        // the cost, while the controller side gives the position, the work settings and the state
        // index that the later steps use.
        if (storage != nullptr && controller != nullptr && storage->CheckResources(cost)) {
            _targetBuildings.push_back(controller);
        }
    }
}

std::vector<StateController*> GoAndGetItState::GetAviabilityTargetBuildings() const {
    ObjectsByWay reachable;
    for (StateController* building : _targetBuildings) {
        // Searched on every call, so the answer follows the ways as they are now, although the
        // candidates stay those found on PreGameplay.
        reachable.AddWhenOpen(building, _pathGraph->SearchPath(building->Object().GetPosition(), GetPosition(), false));
    }
    return reachable.NearestFirst();
}

bool GoAndGetItState::CheckCustomAbilityCreateTask() {
    ITaskTarget& target = Target();
    // A duplicate task or missing light refuses without any signal; the later tests tell the
    // player in the cases where they have something to show.
    if (!_taskManager->CheckTaskNotDuplicated(target) || !IsLightAvailable()) {
        return false;
    }
    std::vector<IWorker*> workers;
    // The order matters: HasEnoughWorkers fills the list that IsWayOpen then tests, and both fire
    // their own failure signals, so nothing is added here.
    if (!HasEnoughWorkers(workers) || !IsWayOpen(workers)) {
        return false;
    }
    if (!_taskManager->CheckWorkerTypeAvailable(target)) {
        _signalBus->Fire(TaskCreationFailedNotEnoughWorkersSignal{&target, target.GetWorkerType()});
        return false;
    }
    if (!_taskManager->CheckRequireResourcesWithPrediction(target)) {
        _signalBus->Fire(TaskCreationFailedNotEnoughResourcesSignal{&target, target.GetRequireResourceStack()});
        return false;
    }
    // Checked last, when the workers and the stock are known to suffice. If candidates exist but
    // none can be reached, the way from the first one collected is reported, and the result is
    // still false.
    if (!GetAviabilityTargetBuildings().empty()) {
        return true;
    }
    // With no storehouse at all there is nothing to show the player.
    return !_targetBuildings.empty() && ReportBlockedWayHome(dynamic_cast<ITaskTarget&>(*_targetBuildings.front()));
}

bool GoAndGetItState::HasEnoughWorkers(std::vector<IWorker*>& workers) {
    ITaskTarget& target = Target();
    const auto needed = static_cast<size_t>(target.GetWorkerCount());
    workers = _taskManager->CheckFreeWorkerAvailable(target, _workerManager->GetAllWorkers(target.GetSubLevelType()));
    if (workers.size() < needed) {
        // The second list replaces the first and is not added to it: with 2 workers needed and 1
        // free, this query alone must give at least 2.
        workers = _taskManager->GetBusyWorkersAvailableWithoutPrediction(target);
    }
    if (workers.size() < needed) {
        _signalBus->Fire(TaskCreationFailedNotEnoughFreeWorkersSignal{&target, target.GetWorkerType()});
        return false;
    }
    return true;
}

bool GoAndGetItState::IsWayOpen(const std::vector<IWorker*>& workers) {
    ITaskTarget& target = Target();
    // A target that does not ask for path checks skips the way home as well as the way to the
    // object.
    if (!IsCheckPathToTarget()) {
        return true;
    }
    const std::vector<IWorker*> reachable = _taskManager->CheckPathAvailableWithPrediction(target, workers);
    if (reachable.empty()) {
        // No worker can get here, so the nearest one of the right kind serves only to find a
        // blocked way to show. Without such a worker the refusal is silent.
        const IWorker* nearest = _workerManager->GetAnyNearestWorker(target.GetWorkerType(), Object().GetPosition());
        if (nearest == nullptr) {
            return false;
        }
        const int start = GetObjectWayPointIndex(*_pathGraph, target.GetSceneObject());
        const int end = GetWorkerWayPointIndex(*_pathGraph, *nearest);
        // A negative index means there is no way point to search from or to. The path then stays
        // null, and the task is refused without a signal.
        const PathPtr path = start >= 0 && end >= 0 ? _pathGraph->SearchPath(start, end, false) : nullptr;
        if (path != nullptr && path->PathStatus == Path::EPathStatus::Blocked) {
            _signalBus->Fire(TaskCreationFailedPathBlockedSignal{&target, path});
        }
        return false;
    }
    // Enough of the workers that can reach the object must also pass the test for the way home.
    // With 2 needed, 3 reaching it and 1 passing, the task is refused and the way home is
    // reported.
    if (_taskManager->CheckBlockedPathHome(target, reachable).size() < static_cast<size_t>(target.GetWorkerCount())) {
        return ReportBlockedWayHome(target);
    }
    return true;
}

bool GoAndGetItState::ReportBlockedWayHome(ITaskTarget& reported) {
    const IWorkerProviderBuilding* home =
        _buildingManager->GetBuildingForWorkerType(Target().GetWorkerType(), ESubLevelType::Main);
    if (home == nullptr) {
        return false;
    }
    const int start = GetObjectWayPointIndex(*_pathGraph, reported.GetSceneObject());
    const int end = GetObjectWayPointIndex(*_pathGraph, home->GetSceneObject());
    if (start >= 0 && end >= 0) {
        _signalBus->Fire(TaskCreationFailedPathBlockedSignal{&reported, _pathGraph->SearchPath(start, end, false)});
    }
    return false;
}

void GoAndGetItState::ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                              bool /*isPrimaryMode*/) {
    // Asked for again instead of being kept from the earlier check, since ways may have changed in
    // between. The nearest building is remembered for a possible return, and is null when none can
    // be reached.
    const std::vector<StateController*> buildings = GetAviabilityTargetBuildings();
    _lastBuildingWithResources = buildings.empty() ? nullptr : buildings.front();
    if (_lastBuildingWithResources != nullptr) {
        PushFetch(ai, task, worker, *_lastBuildingWithResources);
    }
    const Game::BalanceSettings& balance = *GetBalanceSettings();
    // This is the walk on which the item is carried, so cancelling it must run
    // OnInteractionCancelled to put the item back.
    ai.PushTask(_aiMoveToPositionWithCancelCallbackTaskFactory->Create(
        GetPosition(), static_cast<float>(balance.MoveTypeBefore), [this](IAIFacade&) { OnInteractionCancelled(); }));
    // The task counts as Running only once the worker has arrived here, not while it is still
    // fetching.
    ai.PushTask(_aiFunctionTaskFactory->Create(
        [this, task](IAIFacade&) { _taskManager->SetTaskStatus(*task, ETaskStatus::Running); }));
    ai.PushTask(_aiInteractTaskFactory->Create(balance.InteractionTime, static_cast<float>(balance.InteractionType),
                                               dynamic_cast<IInteractableTarget&>(*_stateController), worker, task));
}

void GoAndGetItState::PushFetch(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                StateController& building) {
    // The taking uses the storehouse's own time and kind of work, not this object's; without
    // settings it takes 0 seconds as Gathering.
    const Game::BalanceSettings* balance = building.GetBalanceSettings();
    const float time = balance != nullptr ? balance->InteractionTime : 0;
    const auto type = static_cast<float>(balance != nullptr ? balance->InteractionType : EInteractionType::Gathering);
    ai.PushTask(_aiMoveToObjectTaskFactory->Create(building.Object(), static_cast<float>(EMoveType::Empty), false));
    // The task points at the building only for the work done there; the last step clears it, so
    // that what follows concerns this object again. The step keeps a reference, so the building
    // must outlive it.
    ai.PushTask(_aiFunctionTaskFactory->Create([task, &building](IAIFacade&) { task->SetCustomTarget(&building); }));
    // The building's own end of the work gives the item.
    ai.PushTask(_aiInteractTaskFactory->Create(time, type, building, worker, task));
    // The flag goes up only after the taking has ended, so a cancel before that finds nothing to
    // return.
    ai.PushTask(_aiFunctionTaskFactory->Create([this, task](IAIFacade&) {
        task->SetCustomTarget(nullptr);
        _needReturnResourceInBuilding = true;
    }));
}

void GoAndGetItState::OnInteractionCancelled() {
    BaseState::OnInteractionCancelled();
    if (!_needReturnResourceInBuilding || _lastBuildingWithResources == nullptr) {
        return;
    }
    // Lowered before the state changes, so that a repeated cancel cannot step the storehouse back
    // twice.
    _needReturnResourceInBuilding = false;
    // Undoes a taking that moved the storehouse one state on: if it now stands at state 3, it goes
    // back to 2.
    _lastBuildingWithResources->SetState(_lastBuildingWithResources->GetCurrentStateIndex() - 1);
}

const ComponentType<GoAndGetItState> goAndGetItStateType;

}  // namespace Game
