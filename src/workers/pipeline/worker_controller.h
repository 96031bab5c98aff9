#pragma once

#include <optional>

#include "core/prelude.h"
#include "level/vocabulary/level_enums.h"
#include "level/vocabulary/move_type.h"
#include "map/tasks/task_enums.h"
#include "workers/ai/ai_task_factories.h"
#include "workers/i_worker_controller.h"
#include "workers/pipeline/worker_tap_provider.h"

namespace Game {

class AIController;
class FXDropResourcesManager;
class FXFloatingResourcesManager;
class IAIFacade;
class IInteractableTarget;
class IResourceManager;
class ISaveManager;
class ITaskManager;
class IWorkerProviderBuilding;
class WayPoint;
class WorkerFacade;
class WorkerModel;
class WorkerMovementController;
struct BalanceSettings;

/// What a standard worker does with a task: walk to the object, wait for the others of the task, work, carry the
/// result home and hand it in, moving the task through its statuses on the way. And the errands around that: fetching
/// the cost from home, going home, being teleported home when the way is blocked, leaving the level. Special kinds
/// of worker derive from it and replace single steps.
///
/// Every errand is a sequence of AI steps in the worker's queue. A step is decided when the queue reaches it, so the
/// positions and flags it reads are those of that moment unless it says it records them earlier.
class WorkerController : public Service, public IWorkerController, public IInitializable, public IWorkerTapProvider {
public:
    /// Reads the return-home flag once.
    void Initialize() override;

    // Tasks.
    void RunTask(const std::shared_ptr<Task>& task) override;
    float GetLastTimeCurrentTask() const override;
    void CancelTask(bool withCallback) override;

    // Errands.
    void StartExitSequence(Engine::SceneObject& exitTarget, float delay) override;
    void GoToSpawnPoint(Engine::Vector3 position) override;
    void GoHomeTask(float delay) override;
    void DragAndDrop(Engine::Vector3 position) override;
    void TeleportationToHome(bool force) override;
    void TeleportWhileReturningHome() override;
    void Sad() override;

    // What it carries home.
    bool IsContainsResources() const override;
    bool IsContainsResources(EResourceType type) const override;
    const Game::DropResources* GetContainsResources() const override;
    void ResetContainsResources() override;
    bool IsReturningHome() const override { return _isReturningHome; }
    void SetResourceMultiplier(int multiplier) override;

    void SetGoalTarget(IGoalTarget* target) override { _goalTarget = target; }
    IGoalTarget* GetGoalTarget() const override { return _goalTarget; }

    // Taps on the worker.
    /// Listeners of taps on this worker.
    WorkerTapEvent TapEvent;
    void Tap() override;
    void DisableTap() override;
    void EnableTap() override;
    WorkerTapEvent& GetTapEvent() override { return TapEvent; }

    // Home.
    /// Null when the worker has no home.
    virtual Engine::SceneObject* GetHomeSceneObject() const;
    virtual Engine::Vector3 GetHomePosition() const;
    /// Where this worker stands at home.
    virtual Engine::Vector3 GetWorkerPosition() const;

protected:
    /// Pushes the walk to the task's object.
    virtual void CustomMovementAITask(const std::shared_ptr<Task>& task);
    /// Once the crew is all there, a worker who joins others on the task steps to a place of its own beside them.
    void PushCrewPlace(const std::shared_ptr<Task>& task);
    /// Puts carried resources into the level stock, with their effects.
    virtual void DropResources(Engine::Vector3 position, const std::optional<Game::DropResources>& resources);

    /// Appends a step that runs the action when the queue reaches it.
    void PushStep(std::function<void()> action);
    void SetWorkerState(EWorkerState state);
    void FireWorkerFree();
    void FireWorkerBusy();
    /// The work itself: timed, or ended by the player's taps.
    void PushInteraction(const std::shared_ptr<Task>& task, const BalanceSettings& balance,
                         IInteractableTarget& target);
    void SetStatus(const std::shared_ptr<Task>& task, ETaskStatus status);
    IWorker& Worker() const;
    IWorkerProviderBuilding* GetHome() const;

    Inject<AIController> _aiController;
    Inject<AIDragTaskFactory> _aiDragTaskFactory;
    Inject<AIDropTaskFactory> _aiDropTaskFactory;
    Inject<AIFunctionTaskFactory> _aiFunctionTaskFactory;
    Inject<AIInteractTaskFactory> _aiInteractTaskFactory;
    Inject<AIMoveToObjectTaskFactory> _aiMoveToObjectTaskFactory;
    Inject<AIMoveToPositionTaskFactory> _aiMoveToPositionTaskFactory;
    Inject<AISecondaryInteractTaskFactory> _aiSecondaryInteractTaskFactory;
    Inject<AIStepToCrewPlaceTaskFactory> _aiStepToCrewPlaceTaskFactory;
    Inject<AITimeoutTaskFactory> _aiTimeoutTaskFactory;
    Inject<AIWaitForOtherWorkersFactory> _aiWaitingForOtherWorkersFactory;
    Inject<AIFakeInteractTaskFactory> _aiFakeInteractTaskFactory;
    Inject<AIFastInteractTaskFactory> _aiFastInteractTaskFactory;
    Inject<float> _goHomeTimeout{"GoHomeTimeout"};
    Inject<bool> _hideOnExit{"HideOnExit"};
    Inject<WorkerModel> _model;
    Inject<IResourceManager> _resourceManager;
    /// A scope without the level's effects hands in without showing it.
    InjectOptional<FXDropResourcesManager> _dropResourcesManager;
    InjectOptional<FXFloatingResourcesManager> _floatingResourcesManager;
    Inject<ISaveManager> _saveManager;
    Inject<SignalBus> _signalBus;
    Inject<ITaskManager> _taskManager;
    Inject<IWorker> _worker;
    Inject<IAIFacade> _aiFacade;
    /// The standard body's parts, for the walking and drop sounds and the teleporters it has taken. A body without them
    /// still walks, works and carries.
    InjectOptional<WorkerFacade> _workerFacade;
    InjectOptional<WorkerMovementController> _movement;

private:
    // The pipeline.
    void BuildCustomPipeline(const std::shared_ptr<Task>& task, IInteractableTarget& target, bool isPrimary);
    void BuildPrimaryPipeline(const std::shared_ptr<Task>& task, const BalanceSettings& balance);
    void BuildSecondaryPipeline(const std::shared_ptr<Task>& task, const BalanceSettings& balance);
    void DeliverHomeAfterCustomPipeline(const std::shared_ptr<Task>& task, Engine::Vector3 homePosition,
                                        Engine::Vector3 homeSlot);
    void DeliverHome(const std::shared_ptr<Task>& task, EMoveType moveType, Engine::Vector3 homePosition,
                     Engine::Vector3 homeSlot);
    /// Ends the delivery another way where the worker does not walk home (blocked, a custom ending, no home) and
    /// returns false; otherwise queues the walk home carrying them with `moveType` and returns true.
    bool TryWalkHomeToDeliver(const std::shared_ptr<Task>& task, Engine::Vector3 homePosition, float moveType);
    bool TryTeleportDelivery(const std::shared_ptr<Task>& task, Engine::Vector3 homePosition);
    bool TryCustomPostPipeline(const std::shared_ptr<Task>& task);
    void FinishAtTarget(const std::shared_ptr<Task>& task);
    void HandInWhereItStands(const std::shared_ptr<Task>& task);
    void Release(const std::shared_ptr<Task>& task);
    void HandInAtHome(Engine::Vector3 homePosition);
    /// The primary worker ends its task once what the task produced is in the stock.
    void SetDoneIfFinished(const std::shared_ptr<Task>& task);
    float GetGoHomeDelay(const std::shared_ptr<Task>& task) const;

    // The errands.
    void GoHomeForResources(const std::shared_ptr<Task>& task);
    /// Before the walk home, steps aside when a collectable waits on the map above the worker, beside its way.
    void PushSideStep();
    bool HasCollectableAbove(const WayPoint& point) const;
    void EnterHome(Engine::Vector3 homeSlot);
    void PushTeleportHome();
    void EndTeleportHome();
    void LeaveTeleportTransit();

    std::optional<Game::DropResources> _isContainsResources;
    bool _isReturningHome = false;
    bool _isReturnHome = false;
    /// Between the hiding and the showing of a teleport home.
    bool _isTeleportingHome = false;
    IGoalTarget* _goalTarget = nullptr;
};

}  // namespace Game
