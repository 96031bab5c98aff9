#pragma once

#include "engine/container/factory.h"
#include "interactables/kinds/droppable/droppable_base_state.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

class GameManager;
class ITaskManager;
struct FrozenStateChangedSignal;

/// A producer that keeps the workers dropped on it inside, hidden, and gives its `Give` times the workers inside every
/// `FloatParam0` seconds of play, under the droppable bar. Joining or leaving does not restart the running period; the
/// first worker's arrival does, and when the last leaves the partial period gives nothing. The player takes workers
/// out one by one with the bar's cancel button; the task's own cancel takes nobody out.
///
/// Its children are its looks by the count inside: child 0 empty, child k with k workers.
class DroppableProducingProviderState : public DroppableBaseState {
public:
    void Enter() override;
    void Exit() override;
    void Tick() override;

    ECancelCommandType GetCancelType() const override { return ECancelCommandType::Uncancel; }
    void OnInteractionStarted() override;
    /// One worker leaves. A worker who came in on an earlier level of the building leaves one that never counted him,
    /// so the count never goes below 0.
    void OnInteractionFinished(int multiplier) override;
    bool IsInteractableOrWorking() const override { return IsInteractable(); }
    bool IsProvideCustomPipeline() const override { return true; }
    void ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                 bool isPrimaryMode) override;
    /// `Give` times the workers counted inside.
    ResourceStacks GetGiveResources() const override;
    bool IsAvailableBonus() const override { return false; }
    void AppliedBooster(const BoosterSceneSettings& settings) override;
    int GetCurrentWorkerCount() const override { return static_cast<int>(_workers.size()); }

    virtual void SetSpeedMultiplier(float multiplier);
    virtual bool TrySetSpeedMultiplier(float multiplier);

    bool IsBusy() const { return !_workers.empty(); }
    bool IsEmpty() const { return _workers.empty(); }
    /// The workers counted by their interactions, which the bar shows.
    int GetCountedWorkers() const { return _currentWorkerCount; }
    float GetCurrentTimeout() const { return _currentTimeout; }

protected:
    void Construct() override;
    virtual void DropResources();
    using BaseState::DropResources;
    virtual void OnFrozenStateChanged(const FrozenStateChangedSignal& signal);
    virtual void Restart();
    /// Shows the look for the count inside; none when there are more workers than looks.
    void UpdateState();

private:
    float GetPeriod() const;
    void Take(IAIFacade& worker);
    void Release(IAIFacade& worker, const std::shared_ptr<Task>& task, bool isPrimaryMode);

    Inject<AIFunctionTaskFactory> _aiFunctionTaskFactory;
    Inject<AIMoveToPositionWithCancelCallbackTaskFactory> _aiMoveToPositionWithCancelCallbackTaskFactory;
    Inject<AITeleportToPositionTaskFactory> _aiTeleportToPositionTaskFactory;
    Inject<AIWaitAndFunctionFactory> _aiWaitAndFunctionFactory;
    Inject<ITaskManager> _taskManager;
    Inject<GameManager> _gameManager;
    float _currentTimeout = 0;
    float _speedMultiplier = 1;
    float _currentMultiplier = 1;
    bool _isFrozen = false;
    std::vector<SceneObject*> _children;
    int _counter = 0;
};

}  // namespace Game
