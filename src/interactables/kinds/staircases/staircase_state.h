#pragma once

#include <memory>
#include <string>

#include "interactables/framework/base_state.h"
#include "interactables/framework/staircase_animation_trigger_settings.h"
#include "interactables/kinds/staircases/staircase_providers.h"
#include "level/vocabulary/move_type.h"
#include "map/buildings/worker_position_provider.h"
#include "workers/ai/ai_task_factories.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

class FireworksStrikeHandler;
class IBuildingManager;
class ITaskManager;
class StaircaseEntity;
class SubLevelManager;
class TransitionManager;
class WorkerFacade;

/// Whether a trip waits for the staircase's own clips of workers going in and coming out, or only for the path.
enum class EStaircaseTriggerType { PathPoint, AnimationComplete };

/// The usable state of a staircase. It stays current: each tap sends the workers of its kind on a trip through it.
/// Each worker walks to its own place, waits for the others, goes in and walks hidden and fast to the staircase at the
/// other end, where it comes out on the other sub-level, a moment after the one before it, and moves into the home of
/// its kind there. The first worker of the trip takes the screen with it: a circle closes over this staircase, the
/// other sub-level is shown, and a circle opens on the other end.
class StaircaseState : public BaseState, public IStaircaseStateProvider, public IWorkerPositionProvider {
public:
    void Describe(Fields& fields) override;

    bool IsProvideCustomPipeline() const override { return true; }
    void ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                 bool isPrimaryMode) override;

    // IStaircaseStateProvider
    Engine::Vector3 GetExitPoint() const override { return GetPosition() + _exitPosition; }
    const StaircaseAnimationTriggerSettings* GetAnimationTriggerSettings() const override;

    // IWorkerPositionProvider: the workers' places while they gather.
    std::vector<Engine::Vector3> GetWorkerPositions() const override;
    /// The last place past the end of them, and the state's own position when it has none.
    Engine::Vector3 GetWorkerPosition(int number) const override;
    Engine::Vector3 GetWorkerPosition(const IWorker& worker) const override;

    EStaircaseTriggerType GetTriggerType() const { return _subLevelTriggerType; }

protected:
    static constexpr float EmptyHanded = static_cast<float>(EMoveType::Empty);

    static void SetHidden(IAIFacade& worker, bool hidden);
    /// Show the worker, walk to its place, wait for the strike's aim and the others, then walk onto the staircase:
    /// from there on the task cannot be cancelled.
    void PushGathering(const std::shared_ptr<Task>& task, IAIFacade& worker);
    /// Hidden, between sub-levels and hurried.
    void PushGoingIn(IAIFacade& worker);
    void PushWalkToCounterpart(IAIFacade& worker);
    /// The trip's end for one worker: it belongs to the other sub-level and its home there, steps out and shows.
    void PushComingOut(IAIFacade& worker);
    void MoveIntoNewHome(IAIFacade& worker) const;
    /// Queues the walk from the other end to the worker's stand there, at the end of its queue, and shows it on its
    /// way.
    void StepOut(AIController& ai, IAIFacade& worker) const;
    /// The staircase's own figure greets the first worker, then idles.
    void PlayOwnAnimation() const;
    /// The screen closes over place 0 of this staircase, to the sound of the crew going in.
    void CloseCircle();
    /// The shown sub-level becomes the other one, and the screen opens on the staircase there.
    void SwitchSubLevel() const;
    void Step(std::function<void()> action);
    void SetStatus(const std::shared_ptr<Task>& task, ETaskStatus status) const;
    /// The workers assigned to the task, counting this one.
    static int WorkersOnTrip(const std::shared_ptr<Task>& task);
    StaircaseEntity& Staircase() const { return *_staircaseEntity; }
    bool IsTransitionsCompleted() const;

    Inject<AIFunctionTaskFactory> _aiFunctionTaskFactory;
    Inject<AIMoveToPositionTaskFactory> _aiMoveToPositionTaskFactory;
    Inject<AIMoveToObjectTaskFactory> _aiMoveToObjectTaskFactory;
    Inject<AIWaitWhileTaskFactory> _aiWaitWhileTaskFactory;
    Inject<AIWaitForOtherWorkersFactory> _aiWaitForOtherWorkersFactory;
    Inject<AITimeoutTaskFactory> _aiTimeoutTaskFactory;
    Inject<AIWaitPlayingAnimationTaskFactory> _aiWaitPlayingAnimationTaskFactory;
    Inject<IBuildingManager> _buildingManager;
    Inject<ITaskManager> _taskManager;
    Inject<SubLevelManager> _subLevelManager;
    Inject<StaircaseEntity> _staircaseEntity;
    /// A scope without the screen's transitions switches the sub-level without them.
    InjectOptional<TransitionManager> _fadeManager;
    InjectOptional<FireworksStrikeHandler> _strikeHandler;
    /// The queue being filled, while `ProvisionCustomPipeline` runs.
    AIController* _ai = nullptr;

private:
    /// Falls back to the path alone, for good, when the clips it would wait for are missing.
    void CheckAnimationTrigger();
    void PushHideClips();
    /// The primary worker plays the other end's show clips; the others wait while it does.
    void PushShowClips(bool isPrimary);
    IAnimationProvider* CounterpartProvider() const;

    EStaircaseTriggerType _subLevelTriggerType = EStaircaseTriggerType::PathPoint;
    Engine::Vector3 _exitPosition;
    StaircaseAnimationTriggerSettings _animationTriggerSettings;
    Engine::FigurePlayer* _animation = nullptr;
    std::string _idle;
    std::string _onWorkerEnter;
    Game::InteractPositionSettings _interactPositionSettings;
};

}  // namespace Game
