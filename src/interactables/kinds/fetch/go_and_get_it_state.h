#pragma once

#include <vector>

#include "interactables/framework/base_state.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

class IBuildingManager;
class ITaskTarget;
class IWorker;
class IPathGraph;
class ITaskManager;
class IWorkerManager;
class StateController;
struct GameStateChangedSignal;

/// An object that needs an item kept in one of the level's storehouses: the worker walks to the nearest storehouse
/// that holds its cost, takes the item out there, carries it back and works on the object. Stopped on the way back,
/// the worker's item goes back into the storehouse. The storehouses are those that hold the cost as play is about to
/// start. It checks itself whether its task may be made, so that a missing storehouse or a blocked way is told to
/// the player as any refusal is.
class GoAndGetItState : public BaseState {
public:
    bool IsCheckCustomAbilityCreateTask() const override { return true; }
    bool CheckCustomAbilityCreateTask() override;
    bool IsProvideCustomPipeline() const override { return true; }
    void ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                 bool isPrimaryMode) override;
    /// Puts a carried item back into its storehouse, once. The interacting flag is cleared as for any state.
    void OnInteractionCancelled() override;
    void Exit() override;
    /// Nothing of the stock: the balance's cost is the item, and it lies in a storehouse.
    ResourceStacks GetCostResources() const override { return {}; }

    /// The storehouses that a worker can reach from the object, nearest first; the first listed of equals.
    std::vector<StateController*> GetAviabilityTargetBuildings() const;

protected:
    void Construct() override;

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void CollectTargetBuildings();
    /// The workers that could take the task; the failure is told and none are given when too few can.
    bool HasEnoughWorkers(std::vector<IWorker*>& workers);
    /// The way to the workers and theirs home; the failure is told when it is blocked.
    bool IsWayOpen(const std::vector<IWorker*>& workers);
    /// Tells the blocked way between the object and the main map's home of its kind of worker; always false.
    bool ReportBlockedWayHome(ITaskTarget& reported);
    void PushFetch(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker, StateController& building);
    ITaskTarget& Target() const;

    Inject<AIFunctionTaskFactory> _aiFunctionTaskFactory;
    Inject<AIInteractTaskFactory> _aiInteractTaskFactory;
    Inject<AIMoveToPositionWithCancelCallbackTaskFactory> _aiMoveToPositionWithCancelCallbackTaskFactory;
    Inject<AIMoveToObjectTaskFactory> _aiMoveToObjectTaskFactory;
    Inject<IBuildingManager> _buildingManager;
    Inject<ITaskManager> _taskManager;
    Inject<IPathGraph> _pathGraph;
    Inject<IWorkerManager> _workerManager;

    std::vector<StateController*> _targetBuildings;
    StateController* _lastBuildingWithResources = nullptr;
    bool _needReturnResourceInBuilding = false;
};

}  // namespace Game
