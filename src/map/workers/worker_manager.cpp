/*
 * Keeps raw pointers to workers in registration order and answers questions about them: how many
 * there are, which comes first, which is nearest and which can reach a job soonest. The counting
 * and finding methods hand a predicate to `Count`, `First` or `Nearest`. The choice for a target
 * asks `PriorityCost` about each candidate, which turns to `ClearingCost` on a blocked way and to
 * `RemainingCost` otherwise, and the lowest cost wins. A cost is a time, the way's length divided
 * by speed plus what is left of the current task, and an empty optional rules the worker out.
 */
#include "map/workers/worker_manager.h"

#include <algorithm>
#include <limits>

#include "core/logging/log.h"
#include "engine/assets/templates/template.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "map/buildings/worker_provider_building.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/way_point.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "map/workers/worker_signals.h"
#include "map/workers/worker_way_point.h"
#include "workers/worker.h"
#include "workers/worker_facade.h"

namespace Game {

namespace {

// The starting best of each search. The comparisons with it are strict, so of two workers with
// equal values the earlier in the list stays chosen.
constexpr float NoCost = std::numeric_limits<float>::max();

bool IsFree(const IWorker& worker) {
    return !IsWorkerBusy(worker);
}

bool GivesEnergyDrink(const BalanceSettings& settings) {
    return std::ranges::any_of(
        settings.Give, [](const ResourceStack& stack) { return stack.ResourceType == EResourceType::EnergyDrink; });
}

}  // namespace

// A second registration of the same worker changes nothing, which keeps the counts right. The
// worker is in the list before the signal goes out, so a listener that queries the register finds
// it.
void WorkerManager::RegisterWorker(IWorker& worker) {
    if (IsWorkerRegister(worker)) {
        return;
    }
    _workers.push_back(&worker);
    _signalBus->Fire(WorkerCreatedSignal{&worker});
}

// Erases by address, so a worker that is not listed leaves the register as it was. No signal is
// fired.
void WorkerManager::TryUnregisterWorker(IWorker& worker) {
    std::erase(_workers, &worker);
}

void WorkerManager::RemoveWorker(IWorker& worker) {
    std::erase(_workers, &worker);
}

bool WorkerManager::IsWorkerRegister(const IWorker& worker) const {
    return std::ranges::find(_workers, &worker) != _workers.end();
}

// The facade may sit on a child of the new object. This method does not add the worker to the list
// itself; that takes `RegisterWorker`.
WorkerFacade* WorkerManager::CreateWorker(const Engine::Template& workerTemplate, int workerIndex) {
    SceneObject& made = Instantiate(&workerTemplate);
    auto* worker = made.GetComponentInChildren<WorkerFacade>();
    if (worker == nullptr) {
        // The name is read before the object is destroyed. Destroying it keeps an instance that
        // cannot act as a worker out of the scene.
        Log::TraceErrorFormat(GameLogTag::Manager,
                              "WorkerManager: the template of {0} has no WorkerFacade, no worker made", made.GetName());
        made.Destroy();
        return nullptr;
    }
    worker->SetWorkerIndex(workerIndex);
    return worker;
}

template <class Predicate>
int WorkerManager::Count(EWorkerType type, Predicate predicate) const {
    return static_cast<int>(std::ranges::count_if(
        _workers, [&](const IWorker* worker) { return worker->GetWorkerType() == type && predicate(*worker); }));
}

template <class Predicate>
IWorker* WorkerManager::First(EWorkerType type, Predicate predicate) const {
    const auto found = std::ranges::find_if(
        _workers, [&](const IWorker* worker) { return worker->GetWorkerType() == type && predicate(*worker); });
    return found != _workers.end() ? *found : nullptr;
}

bool WorkerManager::HasWorker(EWorkerType type) const {
    return GetWorker(type) != nullptr;
}

IWorker* WorkerManager::GetWorker(EWorkerType type) const {
    return First(type, [](const IWorker&) { return true; });
}

IWorker* WorkerManager::GetWorker(EWorkerType type, EWorkerState state) const {
    return First(type, [state](const IWorker& worker) { return worker.GetWorkerState() == state; });
}

IWorker* WorkerManager::GetFreeWorker(EWorkerType type) const {
    return First(type, [](const IWorker& worker) { return worker.GetWorkerState() != EWorkerState::Busy; });
}

int WorkerManager::GetWorkerCount(EWorkerType type) const {
    return Count(type, [](const IWorker&) { return true; });
}

std::vector<IWorker*> WorkerManager::GetAllWorkers(ESubLevelType subLevel) const {
    std::vector<IWorker*> found;
    std::ranges::copy_if(_workers, std::back_inserter(found),
                         [subLevel](const IWorker* worker) { return worker->GetSubLevelType() == subLevel; });
    return found;
}

// A count of zero or less is met even by an empty register.
bool WorkerManager::HasWorkers(EWorkerType type, int count) const {
    return GetWorkerCount(type) >= count;
}

bool WorkerManager::HasWorkers(EWorkerType type, EWorkerState state, int count) const {
    return Count(type, [state](const IWorker& worker) { return worker.GetWorkerState() == state; }) >= count;
}

bool WorkerManager::HasFreeWorkers(EWorkerType type, int count) const {
    return Count(type, IsFree) >= count;
}

// Counts workers that are free now or will be within `lastTime`, limit included. With a window of
// 5, a busy worker with 5 left counts and one with 6 left does not.
bool WorkerManager::HasWorkers(EWorkerType type, int count, float lastTime) const {
    const auto soonFree = [lastTime](const IWorker& worker) {
        return worker.GetWorkerState() != EWorkerState::Busy || worker.GetLastTimeCurrentTask() <= lastTime;
    };
    return Count(type, soonFree) >= count;
}

// Runs one path search per matching worker, so the cheap tests of type, object and predicate come
// first. Null when no worker passes them.
template <class Predicate>
IWorker* WorkerManager::Nearest(EWorkerType type, Engine::Vector3 position, Predicate predicate) const {
    IWorker* best = nullptr;
    float bestLength = NoCost;
    for (IWorker* worker : _workers) {
        const SceneObject* object = worker->GetSceneObject();
        if (worker->GetWorkerType() != type || object == nullptr || !predicate(*worker)) {
            continue;
        }
        const float length = _pathGraph->SearchPath(object->GetPosition(), position, false)->Length();
        if (length < bestLength) {
            best = worker;
            bestLength = length;
        }
    }
    return best;
}

IWorker* WorkerManager::GetAnyNearestWorker(EWorkerType type, Engine::Vector3 position) const {
    return Nearest(type, position, [](const IWorker&) { return true; });
}

IWorker* WorkerManager::GetNearestWorker(EWorkerType type, Engine::Vector3 position) const {
    return Nearest(type, position, IsFree);
}

IWorker* WorkerManager::GetNearestWorkerWithoutSpeedBoost(EWorkerType type, Engine::Vector3 position) const {
    return Nearest(type, position, [](const IWorker& worker) { return !HasEnergyDrink(worker); });
}

// Weighs only the candidates in `workers`, not the whole register, and skips null entries. A
// target without balance settings gets no worker.
IWorker* WorkerManager::GetPriorityWorker(EWorkerType type, float lastTime, const ITaskTarget& target,
                                          const std::vector<IWorker*>& workers) const {
    const auto* provider = dynamic_cast<const IBalanceSettingsProvider*>(&target);
    const BalanceSettings* settings = provider != nullptr ? provider->GetBalanceSettings() : nullptr;
    if (settings == nullptr) {
        return nullptr;
    }
    // Boosted workers are kept for other work while an unboosted one can fetch the drink.
    const bool isDrinkShared = std::ranges::all_of(
        workers, [](const IWorker* worker) { return worker != nullptr && HasEnergyDrink(*worker); });
    IWorker* best = nullptr;
    float bestCost = NoCost;
    for (IWorker* worker : workers) {
        if (worker == nullptr) {
            continue;
        }
        const std::optional<float> cost = PriorityCost(*worker, type, lastTime, target, *settings, isDrinkShared);
        if (cost && *cost < bestCost) {
            best = worker;
            bestCost = *cost;
        }
    }
    return best;
}

std::optional<float> WorkerManager::PriorityCost(IWorker& worker, EWorkerType type, float lastTime,
                                                 const ITaskTarget& target, const BalanceSettings& settings,
                                                 bool isDrinkShared) const {
    if (worker.GetWorkerType() != type || IsWorkerBetweenSubLevels(worker)) {
        return std::nullopt;
    }
    // For example, with a target that gives the drink, a boosted candidate at cost 3 is passed
    // over for an unboosted one at 8. If both are boosted, the flag is true and the 3 wins. A null
    // entry among the candidates makes the flag false.
    if (HasEnergyDrink(worker) && GivesEnergyDrink(settings) && !isDrinkShared) {
        return std::nullopt;
    }
    int start = GetObjectWayPointIndex(*_pathGraph, target.GetSceneObject());
    if (!settings.Cost.empty()) {
        const IWorkerProviderBuilding* home = worker.GetWorkerProviderBuilding();
        if (home == nullptr) {
            return std::nullopt;
        }
        start = GetObjectWayPointIndex(*_pathGraph, home->GetSceneObject());
    }
    const int end = GetWorkerWayPointIndex(*_pathGraph, worker);
    // A negative index means off the graph, so it must be caught before the search by index.
    if (start < 0 || end < 0) {
        return std::nullopt;
    }
    const PathPtr path = _pathGraph->SearchPath(start, end, false);
    if (path->PathStatus == Path::EPathStatus::NotFound) {
        return std::nullopt;
    }
    // A blocked way goes to `ClearingCost` only when the target asks for the path check. For other
    // targets it falls through and is costed like an open one.
    if (path->PathStatus == Path::EPathStatus::Blocked && target.IsCheckPathToTarget()) {
        return ClearingCost(worker, lastTime, target, *path);
    }
    const std::optional<float> remaining = RemainingCost(worker, lastTime);
    if (!remaining) {
        return std::nullopt;
    }
    // With a way of 12, a speed of 3 and 2 left on the current task, the cost is 12 / 3 + 2 = 6.
    // An idle worker on the same way would get 4.
    return path->Length() / worker.GetSpeed() + *remaining;
}

std::optional<float> WorkerManager::ClearingCost(const IWorker& worker, float lastTime, const ITaskTarget& target,
                                                 const Path& path) {
    std::vector<const SceneObject*> obstacles;
    for (const WayPoint* point : path.WayPoints) {
        if (point == nullptr) {
            continue;
        }
        for (const SceneObject* object : point->GetSceneObjects()) {
            if (object != nullptr && !object->IsDestroyed() && object != target.GetSceneObject()) {
                obstacles.push_back(object);
            }
        }
    }
    // The size test also guards `front()` below against an empty vector. An idle worker is ruled
    // out because it has no task that could be clearing the way.
    if (obstacles.size() != 1 || !IsWorkerBusy(worker)) {
        return std::nullopt;
    }
    const ITaskTarget* obstacle = obstacles.front()->GetComponent<ITaskTarget>();
    const TaskPtr current = worker.GetCurrentTask();
    // The obstacle must be the very target of this worker's current task, compared by address.
    // Another worker clearing it does not help.
    if (obstacle == nullptr || !current || current->GetTarget() != obstacle) {
        return std::nullopt;
    }
    const float remaining = worker.GetLastTimeCurrentTask();
    if (remaining > lastTime) {
        return std::nullopt;
    }
    return path.Length() / worker.GetSpeed() + remaining;
}

// Zero and empty mean different things to the callers: an idle worker adds nothing to the cost,
// while an empty result drops the worker from the choice.
std::optional<float> WorkerManager::RemainingCost(const IWorker& worker, float lastTime) {
    if (!IsWorkerBusy(worker)) {
        return 0.0f;
    }
    const float remaining = worker.GetLastTimeCurrentTask();
    if (remaining > lastTime) {
        return std::nullopt;
    }
    return remaining;
}

IWorker* WorkerManager::GetPriorityWorker(EWorkerType type, float lastTime, Engine::Vector3 position) const {
    IWorker* best = nullptr;
    float bestCost = NoCost;
    for (IWorker* worker : _workers) {
        const SceneObject* object = worker->GetSceneObject();
        if (worker->GetWorkerType() != type || object == nullptr) {
            continue;
        }
        const PathPtr path = _pathGraph->SearchPath(object->GetPosition(), position, false);
        const std::optional<float> remaining = RemainingCost(*worker, lastTime);
        // Only an `Ok` way is accepted here, so a blocked one is skipped even if the worker is
        // busy clearing it.
        if (path->PathStatus != Path::EPathStatus::Ok || !remaining) {
            continue;
        }
        const float cost = path->Length() / worker->GetSpeed() + *remaining;
        if (cost < bestCost) {
            best = worker;
            bestCost = cost;
        }
    }
    return best;
}

// Drops the pointers only; the workers themselves are not destroyed.
void WorkerManager::Dispose() {
    _workers.clear();
}

}  // namespace Game
