#pragma once

#include "engine/container/factory.h"
#include "interactables/framework/providers/recovery_bonus_provider.h"
#include "interactables/kinds/droppable/droppable_base_state.h"
#include "workers/ai/ai_task_factories.h"

namespace Engine {
class Collider;
}

namespace Game {

class ISelectStateProvider;
class ITaskManager;
struct GameStateChangedSignal;

/// A hidden spot beside a select object of the map, such as a fruit's flower: a worker dropped on it walks straight
/// there, works, and the select object then moves on. While the job runs the select object is blocked, so the spot
/// takes no other drop. The select object is the first one on the spot's way points, found as play starts; a spot
/// without one never takes a worker.
class HiddenDroppableProviderState final : public DroppableBaseState, public IRecoveryBonusProvider {
public:
    ECancelCommandType GetCancelType() const override { return ECancelCommandType::Uncancel; }
    bool IsCheckPathToTarget() const override { return false; }
    bool IsShowingOutline() const override;
    /// The collider back, the select object unblocked, the base finish, and the select object's plain step.
    void OnInteractionFinished(int multiplier) override;
    bool IsInteractable() const override;
    bool IsAvailable() const override;
    bool IsProvideCustomPipeline() const override { return true; }
    void ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                 bool isPrimaryMode) override;
    void Enter() override;
    void Exit() override;
    bool IsAvailableBonus() const override { return false; }
    bool IsDroppableState() const override { return IsFree(); }

    /// Kept for the recovery bonus; nothing reads it.
    void SetSpeedMultiplier(float multiplier) override { _multiplier = multiplier; }
    bool TrySetSpeedMultiplier(float multiplier) override;

    ISelectStateProvider* GetSelectStateProvider() const { return _selectStateProvider; }

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void FindSelectStateProvider();
    /// A select object is known and nobody blocks it.
    bool IsFree() const;
    void Begin(IAIFacade& worker, const std::shared_ptr<Task>& task);
    void End(IAIFacade& worker);

    Inject<AIDragAndDropTaskFactory> _aiDragAndDropTaskFactory;
    Inject<AIFunctionTaskFactory> _aiFunctionTaskFactory;
    Inject<AIInteractTaskFactory> _aiInteractTaskFactory;
    Inject<AIWaitAviabilityTaskFactory> _aiWaitAviabilityTaskFactory;
    Inject<ITaskManager> _taskManager;
    Engine::Collider* _collider = nullptr;
    float _multiplier = 1;
    ISelectStateProvider* _selectStateProvider = nullptr;
};

}  // namespace Game
