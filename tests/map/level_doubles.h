/*
 * Gives tests simple doubles whose answers are set through public fields and whose calls are kept
 * in counters and lists. Nothing here moves or finishes work by itself: a test changes the fields,
 * runs the service and reads what was recorded. Workers, targets and homes point to scene objects
 * that they do not own, and the path graph maps such objects to numbered way points. On that graph
 * a number and an x coordinate mean the same place, so tests can use either.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/container/injectable.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/providers/path_blocked_provider.h"
#include "interactables/framework/providers/resource_consumer.h"
#include "interactables/framework/providers/resource_provider.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "map/buildings/i_building_manager.h"
#include "map/buildings/worker_provider_building.h"
#include "map/paths/i_path_graph.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "workers/icon_stack.h"
#include "workers/worker.h"

// Stand-ins for the level's workers, objects, homes and way-point graph, for the map's services to work on. Each way
// point is a scene object of its own; workers, objects and homes stand at one.

namespace Game::Fakes {

/// A worker that does what it is told and remembers it.
class FakeWorker : public IWorker {
public:
    EWorkerType Type = EWorkerType::Worker;
    EWorkerState State = EWorkerState::Free;
    ESubLevelType SubLevel = ESubLevelType::Main;
    // What GetLastTimeCurrentTask returns. RunTask and CancelTask leave it alone, so a test that
    // needs a worker about to finish sets it by hand.
    float Remaining = std::numeric_limits<float>::max();
    float Speed = 1;
    float Interact = 1;
    // Independent of State: a free worker can be blocked, and running a task does not block it.
    bool IsBlocked = false;
    // Null until the test sets it, and GetSceneObject then returns null too.
    SceneObject* Object = nullptr;
    IWorkerProviderBuilding* Home = nullptr;
    std::vector<WorkerSpeedMultiplier> Multipliers;
    // Shares ownership of the task, which therefore lives at least until CancelTask or the next
    // RunTask.
    std::shared_ptr<Task> Current;
    int Runs = 0;
    int Cancels = 0;
    std::vector<Vector3> Destinations;
    /// As its look gives it; none by default.
    Asset<Sprite> Portrait;

    EWorkerType GetWorkerType() const override { return Type; }
    EWorkerState GetWorkerState() const override { return State; }
    ESubLevelType GetSubLevelType() const override { return SubLevel; }
    void SetSubLevelType(ESubLevelType levelType) override { SubLevel = levelType; }
    SceneObject* GetSceneObject() const override { return Object; }
    // Takes the task whatever the state. A second call replaces the first task and raises Runs to
    // 2, while Cancels stays as it was. The worker then remains Busy until CancelTask or the test
    // changes State.
    void RunTask(const std::shared_ptr<Task>& task) override {
        ++Runs;
        Current = task;
        State = EWorkerState::Busy;
    }
    // Counts even when there was no task, and leaves the worker Free from any state, InBuilding
    // included.
    void CancelTask() override {
        ++Cancels;
        Current = nullptr;
        State = EWorkerState::Free;
    }
    std::shared_ptr<Task> GetCurrentTask() const override { return Current; }
    float GetLastTimeCurrentTask() const override { return Remaining; }
    bool IsWorkerBlocked() const override { return IsBlocked; }
    // Only notes the point. Neither the object's position nor State changes, and repeated
    // destinations are all kept in order.
    void GoToSpawnPoint(Vector3 point) override { Destinations.push_back(point); }
    void StartExitSequence(SceneObject&, float) override {}
    // Goes by State and not by Home: after WorkerEnter this is still false unless the test also
    // sets InBuilding.
    bool IsWorkerInBuilding() const override { return State == EWorkerState::InBuilding; }
    IWorkerProviderBuilding* GetWorkerProviderBuilding() const override { return Home; }
    void WorkerEnter(IWorkerProviderBuilding& building) override { Home = &building; }
    // Home stays set, so a worker that has left still knows its building.
    void WorkerExit() override {}
    bool IsContainsResources() const override { return false; }
    bool IsContainsResources(EResourceType) const override { return false; }
    void ResetContainsResources() override {}
    float GetSpeed() const override { return Speed; }
    // Accepts every multiplier, also one whose id is already in the list.
    bool AddSpeedMultiplier(const WorkerSpeedMultiplier& multiplier) override {
        Multipliers.push_back(multiplier);
        return true;
    }
    // Removes all matches, not just the first, and returns true if there was at least one.
    bool RemoveSpeedMultiplier(const std::function<bool(const WorkerSpeedMultiplier&)>& predicate) override {
        return std::erase_if(Multipliers, predicate) > 0;
    }
    // Stays 1 whatever Multipliers holds, just as GetSpeed returns the plain Speed. Adding a
    // multiplier shows in the list alone.
    float GetMovementMultiplier() const override { return 1; }
    float GetInteractMultiplier() const override { return Interact; }
    const std::vector<WorkerSpeedMultiplier>& GetAllSpeedMultipliers() const override { return Multipliers; }
    const IconStack& GetIconStack() const override { return _icons; }
    Asset<Sprite> GetIcon() const override { return Portrait; }
    void UpdateWorkerSkins(const WorkerSkinSettings*, const WorkerSkinSettings*) override {}
    void SetSkin(WorkerSkinType) override {}
    std::string GetSkinName() const override { return {}; }

    // Adds an entry with only the id set and the other fields at their defaults. It goes past
    // AddSpeedMultiplier, and each call adds one more.
    void DrinkEnergy() { Multipliers.push_back({.id = std::string(WorkerSpeedMultiplierIds::EnergyDrink)}); }

private:
    IconStack _icons;
};

/// An interactable that only stands there: it answers every question of availability with `isLive`, and its work
/// does nothing.
class IdleInteractable : public IInteractableTarget {
public:
    // The answer is fixed for the object's life. Light is the exception to it: IsLightAvailable is
    // true even for an object that is not live.
    explicit IdleInteractable(bool isLive = true) : _isLive(isLive) {}

    void OnInteractionStarted() override {}
    void OnInteractionProcessed(std::string_view /*event*/) override {}
    void OnInteractionFinished(int /*multiplier*/) override {}
    void OnInteractionCancelled() override {}
    bool IsLightAvailable() const override { return true; }
    bool IsInteractable() const override { return _isLive; }
    bool IsAvailable() const override { return _isLive; }
    bool IsAvailableForDeadlockManager() const override { return _isLive; }
    bool IsInteractableOrWorking() const override { return _isLive; }
    bool IsInteractableOrWorkingForDeadlockManager() const override { return _isLive; }
    // Without a scene object it has no place on the path graph, so a test about reaching an object
    // needs FakeTarget.
    SceneObject* GetSceneObject() const override { return nullptr; }
    bool IsProvideCustomPipeline() const override { return false; }
    void ProvisionCustomPipeline(AIController& /*ai*/, const std::shared_ptr<Task>& /*task*/, IAIFacade& /*worker*/,
                                 bool /*isPrimaryMode*/) override {}
    bool IsProvideCustomPostPipeline() const override { return false; }
    void ProvisionCustomPostPipeline(AIController& /*ai*/, const std::shared_ptr<Task>& /*task*/, IAIFacade& /*worker*/,
                                     bool /*isPrimaryMode*/) override {}

private:
    bool _isLive;
};

/// A level object with one state, whose balance the test sets. Standing on a way point, it may block it.
class FakeTarget final : public Component,
                         public ITaskTarget,
                         public IInteractableTarget,
                         public IBalanceSettingsProvider,
                         public IPathBlockedProvider,
                         public IResourceProvider,
                         public IResourceConsumer {
public:
    // Must be set by the test even though this is a component: GetSceneObject returns this field
    // and not the object the component is attached to.
    SceneObject* Object = nullptr;
    /// What a finished interaction hands its worker to carry.
    std::optional<DropResources> Drop;
    // Affects IsInteractable alone. The availability questions keep saying yes, so a target can be
    // available and still refuse work.
    bool Interactable = true;
    // The answer to whether the path will open through this target. IsPathAvailable is true either
    // way.
    bool WillUnblock = true;
    BalanceSettings Balance{.WorkerCount = 1};
    // When false, GetBalanceSettings returns null, but the worker count, type, cost and gifts are
    // still read from Balance.
    bool HasBalance = true;
    bool IsLit = true;
    bool IsCheckPath = true;
    bool IsAtOnce = true;
    int Starts = 0;
    int Finishes = 0;
    int Cancels = 0;
    std::vector<std::string> Processed;

    // The task's questions.
    SceneObject* GetSceneObject() const override { return Object; }
    EWorkerType GetWorkerType() const override { return Balance.WorkerType; }

    EHandleType GetHandleType() const override { return Balance.HandleType; }
    ESubLevelType GetSubLevelType() const override { return ESubLevelType::Main; }
    int GetWorkerCount() const override { return Balance.WorkerCount; }
    ResourceStacks GetRequireResourceStack() const override { return Balance.Cost; }
    bool IsInputAvailable() const override { return true; }
    std::string GetAchievementTag() const override { return {}; }
    bool IsAllWorkersAtOnce() const override { return IsAtOnce; }
    ECancelCommandType GetCancelType() const override { return ECancelCommandType::Task; }
    bool IsCheckPathToTarget() const override { return IsCheckPath; }
    bool IsCheckCustomAbilityCreateTask() const override { return false; }
    bool CheckCustomAbilityCreateTask() override { return false; }
    const BalanceSettings* GetBalanceSettings() const override { return HasBalance ? &Balance : nullptr; }
    bool IsPathWillUnblocked() const override { return WillUnblock; }
    bool IsPathWillBeUnlockedDuringGameplay() const override { return false; }
    bool IsPathAvailable() const override { return true; }

    // The work.
    void OnInteractionStarted() override { ++Starts; }
    // Copies the text, because the view may not outlive the call.
    void OnInteractionProcessed(std::string_view event) override { Processed.emplace_back(event); }
    // Ignores the multiplier, so one call adds one finish however large it is.
    void OnInteractionFinished(int) override { ++Finishes; }
    void OnInteractionCancelled() override { ++Cancels; }
    bool IsLightAvailable() const override { return IsLit; }
    bool IsInteractable() const override { return Interactable; }
    bool IsAvailable() const override { return true; }
    bool IsAvailableForDeadlockManager() const override { return true; }
    bool IsInteractableOrWorking() const override { return true; }
    bool IsInteractableOrWorkingForDeadlockManager() const override { return true; }
    bool IsProvideCustomPipeline() const override { return false; }
    void ProvisionCustomPipeline(AIController&, const std::shared_ptr<Task>&, IAIFacade&, bool) override {}
    bool IsProvideCustomPostPipeline() const override { return false; }
    void ProvisionCustomPostPipeline(AIController&, const std::shared_ptr<Task>&, IAIFacade&, bool) override {}

    // What it costs and gives: its balance.
    ResourceStacks GetCostResources() const override { return Balance.Cost; }
    ResourceStacks GetProvidedResources() const override { return Balance.Give; }
    ResourceStacks GetProvidedResourcesForDeadlockManager() const override { return Balance.Give; }
    // Returns a copy and leaves Drop set, so each call hands out the same load again.
    std::optional<DropResources> GetDropResources() override { return Drop; }
    ResourceStacks GetConsumedResources() const override { return Balance.Cost; }
};

/// A home of one kind of workers.
class FakeHome final : public IWorkerProviderBuilding {
public:
    // Not owned, and null until the test sets it.
    SceneObject* Object = nullptr;
    EWorkerType Type = EWorkerType::Worker;

    SceneObject* GetSceneObject() const override { return Object; }
    bool IsProvideWorkers() const override { return true; }
    EWorkerType GetProvidedWorkerType() const override { return Type; }
    void WorkerEnter(IWorker&) override {}
    void WorkerExit(IWorker&) override {}
    // The counts stay zero because WorkerEnter and WorkerExit keep no record.
    int WorkerCount() const override { return 0; }
    int WorkerInBuildingCount() const override { return 0; }
    WorkerSkinType GetWorkerSkinType() const override { return WorkerSkinType::Simple; }
    std::vector<Vector3> GetWorkerPositions() const override { return {}; }
    Vector3 GetWorkerPosition(int) const override { return {}; }
    Vector3 GetWorkerPosition(const IWorker&) const override { return {}; }
};

/// The homes, in the order they were added.
class FakeBuildingManager final : public Service, public IBuildingManager {
public:
    // Filled by the test directly, as RegisterBuilding does nothing. The homes are not owned and
    // must not be null, since the search reads each one's Type.
    std::vector<FakeHome*> Homes;

    void RegisterBuilding(IBuilding&) override {}
    // Returns the first home of the type and ignores the sub-level. With two homes of one type the
    // second is not found, and with none the result is null.
    IWorkerProviderBuilding* GetBuildingForWorkerType(EWorkerType type, ESubLevelType) const override {
        for (FakeHome* home : Homes) {
            if (home->Type == type) {
                return home;
            }
        }
        return nullptr;
    }
    std::vector<IResourceProviderBuilding*> GetResourceProvider() const override { return {}; }
    std::vector<IBoosterProvider*> GetAllBoosterProvider() const override { return {}; }
    std::vector<IBuilding*> GetAllBuildings() const override { return {}; }
};

/// Way points on a line, one a unit apart. An object stands at the point it was put at, a worker at the point of its
/// x. Every way is open unless the test shuts or blocks it. Its way points are tokens, never to be read.
class FakePathGraph final : public Service, public IPathGraph {
public:
    /// Puts the object at the way point of that number.
    void Place(const SceneObject& object, int index) { _places[&object] = index; }
    // Keys are ordered pairs, so the status is stored once for each direction. A later call
    // overwrites it but leaves way points from an earlier Block in place.
    void SetStatus(int start, int end, Path::EPathStatus status) {
        _statuses[{start, end}] = status;
        _statuses[{end, start}] = status;
    }
    /// A blocked way through these way points, start first.
    void Block(int start, int end, std::vector<WayPoint*> points) {
        SetStatus(start, end, Path::EPathStatus::Blocked);
        _points[{start, end}] = points;
        // The forward way has its own copy by now, so the list can be turned round for the way
        // back. Block(1, 3, {a, b}) gives a, b from 1 to 3 and b, a from 3 to 1.
        std::ranges::reverse(points);
        _points[{end, start}] = std::move(points);
    }

    // Builds a new path on each call with just its ends as points: from 2 to 5 gives x 2 and x 5,
    // and from 2 to 2 gives the single point x 2. A way that is NotFound has no points. Numbers
    // are not checked, so even the -1 of an unplaced object finds an open way by default.
    PathPtr SearchPath(int startIndex, int endIndex, bool) override {
        auto path = std::make_shared<Path>();
        const auto found = _statuses.find({startIndex, endIndex});
        path->PathStatus = found != _statuses.end() ? found->second : Path::EPathStatus::Ok;
        if (path->PathStatus != Path::EPathStatus::NotFound) {
            path->Vector3Points = {{static_cast<float>(startIndex), 0, 0}};
        }
        if (path->PathStatus != Path::EPathStatus::NotFound && startIndex != endIndex) {
            path->Vector3Points.push_back({static_cast<float>(endIndex), 0, 0});
        }
        // Way points come only from Block. An open way has none, so code that walks WayPoints sees
        // an empty list there.
        if (const auto points = _points.find({startIndex, endIndex}); points != _points.end()) {
            path->WayPoints = points->second;
        }
        return path;
    }
    PathPtr SearchPath(Vector3 start, Vector3 end, bool debug) override {
        // The cast drops the fraction and only x counts: x 2.9 searches from 2.
        return SearchPath(static_cast<int>(start.X), static_cast<int>(end.X), debug);
    }
    // Ignores the statuses and places set by the test and returns a fresh default path.
    PathPtr SearchPath(const WayPoint&, const WayPoint&, bool) override { return std::make_shared<Path>(); }
    PathPtr SearchPathFull(int startIndex, int endIndex, bool debug) override {
        // The full search gives the same result as the plain one, so the two cannot be told apart
        // here.
        return SearchPath(startIndex, endIndex, debug);
    }
    PathPtr SearchPathFull(Vector3 start, Vector3 end, bool debug) override { return SearchPath(start, end, debug); }
    bool IsPathOk(int startIndex, int endIndex) override {
        // Both Blocked and NotFound count as not ok.
        return SearchPath(startIndex, endIndex, false)->PathStatus == Path::EPathStatus::Ok;
    }
    WayPoint* GetWayPoint(const SceneObject&) const override { return nullptr; }
    std::vector<WayPoint*> GetWayPoints(const SceneObject&) const override { return {}; }
    // Of the way point lookups, this one by position is the one that yields a token. Those by
    // object or number return null.
    WayPoint* GetWayPoint(Vector3 position) const override { return Token(static_cast<int>(position.X)); }
    WayPoint* GetWayPoint(int) const override { return nullptr; }
    WayPoint* GetMainWayPoint(Vector3) const override { return nullptr; }
    WayPoint* GetWorkerWayPoint(const SceneObject&) const override { return nullptr; }
    // Looks the object up by its address without reading it, and gives -1 if it was not placed.
    int GetWayPointIndex(const SceneObject& object) const override {
        const auto found = _places.find(&object);
        return found != _places.end() ? found->second : -1;
    }
    // Undoes Token using the address alone: index 2 was made as address 192, and 192 / 64 - 1
    // gives 2 again. Only tokens may be passed, as a real way point's address would give a
    // meaningless number.
    int GetWayPointIndex(const WayPoint& point) const override {
        return static_cast<int>(reinterpret_cast<std::uintptr_t>(&point) / TokenStep) - 1;
    }
    float AverageDistanceBetweenPoints() const override { return 1; }
    const std::map<const WayPoint*, int>& GetWaypointsWeightDictionary() const override { return _weights; }
    void ToggleSceneObjectAttachment(WayPoint&, SceneObject&, bool) override {}

private:
    static constexpr std::uintptr_t TokenStep = 64;

    // The added 1 keeps index 0 from becoming a null pointer: it gets address 64. Index -1 ends at
    // address 0, so a position at x -1 gives null.
    static WayPoint* Token(int index) { return reinterpret_cast<WayPoint*>((index + 1) * TokenStep); }

    // Keyed by address, so an entry has meaning only while its object exists.
    std::map<const SceneObject*, int> _places;
    std::map<std::pair<int, int>, Path::EPathStatus> _statuses;
    std::map<std::pair<int, int>, std::vector<WayPoint*>> _points;
    // Nothing fills this map. It is there so that GetWaypointsWeightDictionary has an empty one to
    // return by reference.
    std::map<const WayPoint*, int> _weights;
};

}  // namespace Game::Fakes
