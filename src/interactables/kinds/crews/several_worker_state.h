#pragma once

#include <vector>

#include "interactables/framework/base_state.h"
#include "interactables/framework/providers/progress_provider.h"
#include "interactables/framework/providers/recovery_bonus_provider.h"
#include "interactables/framework/providers/worker_handler_provider.h"
#include "map/buildings/worker_position_provider.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

class ITaskManager;

/// Work that workers pile onto: every tap sends one more worker, up to the balance's `WorkerCount`, and all who are
/// there drain one shared countdown of `InteractionTime` seconds. The first to arrive leads and finishes the work;
/// each further worker adds `FloatParam0` - 1 of a worker's speed. A leader who is stopped loses the work done so far.
class SeveralWorkerState : public BaseState,
                           public IWorkerHandlerProvider,
                           public IWorkerPositionProvider,
                           public IRecoveryBonusProvider,
                           public IProgressProvider {
public:
    Game::InteractPositionSettings InteractPositionSettings;

    void Describe(Fields& fields) override;
    void Enter() override;
    void OnInteractionProcessed(std::string_view event) override;

    // Each tap adds one worker to the one task of the object.
    bool IsAllWorkersAtOnce() const override { return false; }
    ECancelCommandType GetCancelType() const override { return ECancelCommandType::ManyWorker; }
    bool IsShowingHint() const override;
    bool IsProvideCustomPipeline() const override { return true; }
    void ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                 bool isPrimaryMode) override;

    int GetCurrentWorkerCount() const override { return _currentWorkerCount; }
    /// The worker sent last, whom a cancel takes off the work; the others keep at it.
    IWorker* GetWorker() const override;
    /// The stand of the next worker to arrive; the last stand once the crew is full.
    Vector3 GetWorkerSpawnPosition() const override;

    std::vector<Vector3> GetWorkerPositions() const override;
    Vector3 GetWorkerPosition(int number) const override;
    /// Stands go by number here: asking by worker is a fault of the caller.
    Vector3 GetWorkerPosition(const IWorker& worker) const override;

    float GetCurrentProgress() const override;
    void SetSpeedMultiplier(float multiplier) override { _multiplier = multiplier; }
    bool TrySetSpeedMultiplier(float multiplier) override;

private:
    void PushLeader(AIController& ai, const std::shared_ptr<Task>& task);
    void PushHelper(AIController& ai, const std::shared_ptr<Task>& task);
    void OnLeaderDone(IAIFacade& worker, const std::shared_ptr<Task>& task);
    void OnLeaderStopped(IAIFacade& worker, const std::shared_ptr<Task>& task);
    void OnHelperGone(IAIFacade& worker);
    void Forget(IAIFacade& worker);
    void FireStart() const;
    void FireChanged() const;
    bool IsWorkDone() const { return _progress <= 0; }
    void ResetProgress();
    float WorkTime() const;
    float CrewFactor() const;
    float InteractionKind() const;

    Inject<AIFunctionTaskFactory> _aiFunctionTaskFactory;
    Inject<AIMoveToPositionWithCancelCallbackTaskFactory> _aiMoveToPositionWithCancelCallbackTaskFactory;
    Inject<AIInteractProgressPrimaryTaskFactory> _aiInteractProgressPrimaryTaskFactory;
    Inject<AIInteractProgressOtherTaskFactory> _aiInteractProgressOtherTaskFactory;
    Inject<ITaskManager> _taskManager;

    int _currentWorkerCount = 0;
    std::vector<IAIFacade*> _workers;
    /// Seconds of one worker's work still to do.
    float _progress = 0;
    float _multiplier = 1;
};

}  // namespace Game
