/*
 * Queues a worker's trip through a staircase as a series of AI tasks and moves the shown sub-level
 * along with the primary worker. `ProvisionCustomPipeline` fills one worker's queue through the
 * `Push...` methods and `Step`, which share `_ai`, a pointer that is set only while that call
 * runs. The queued lambdas run later, so they reach the worker, the task and the counterpart
 * staircase through captures or fresh lookups. `CheckAnimationTrigger` has to come before the clip
 * methods, because they use the animation providers at both ends without checking them.
 */
#include "interactables/kinds/staircases/staircase_state.h"

#include "content/transitions/transition_manager.h"
#include "core/logging/log.h"
#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/data/strings.h"
#include "engine/math/codecs.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/staircases/staircase_entity.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/buildings/i_building_manager.h"
#include "map/buildings/worker_provider_building.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "meta/bonuses/fireworks_strike_handler.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_move_to_object_task.h"
#include "workers/ai/ai_move_to_position_task.h"
#include "workers/ai/ai_movement_controller.h"
#include "workers/ai/ai_timeout_task.h"
#include "workers/ai/ai_view_controller.h"
#include "workers/ai/ai_wait_for_other_workers.h"
#include "workers/ai/ai_wait_playing_animation_task.h"
#include "workers/ai/ai_wait_state_tasks.h"
#include "workers/ai/animation_provider.h"
#include "workers/worker_facade.h"

namespace Game {

namespace {

/// Workers come out one after another, this many seconds apart.
constexpr float ComingOutInterval = 0.15f;
// Spent by each worker after the walk to the counterpart, still hidden, before the primary worker
// switches the sub-level. In seconds, like the interval above.
constexpr float WaitInside = 0.5f;

struct CircleSettings {
    float FromRadius;
    float ToRadius;
    float Delay;
    float Speed;
};
// The closing circle shrinks from radius 35 to 0 over this staircase; the opening one grows from 3
// back to 35 over the counterpart.
constexpr CircleSettings ClosingCircle{35, 0, 0, 60};
constexpr CircleSettings OpeningCircle{3, 35, 0.1f, 40};

// Turns a comma-separated setting into clip names without the blanks around them: "hide, idle"
// gives "hide" and "idle".
std::vector<std::string> ClipList(const std::string& clips) {
    std::vector<std::string> list = Split(clips, ',', SplitMode::SkipEmpty);
    for (std::string& clip : list) {
        clip = std::string(Trim(clip));
    }
    return list;
}

}  // namespace

const ComponentType<StaircaseState> staircaseStateType;

// A worker without a view controller is left as it is.
void StaircaseState::SetHidden(IAIFacade& worker, bool hidden) {
    if (IAIViewController* view = worker.GetViewController()) {
        view->SetVisibility(!hidden);
    }
}

void StaircaseState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("_subLevelTriggerType", _subLevelTriggerType);
    fields("_exitPosition", _exitPosition);
    fields("_animationTriggerSettings", _animationTriggerSettings);
    fields("_animation", _animation);
    fields("_idle", _idle);
    fields("_onWorkerEnter", _onWorkerEnter);
    fields("InteractPositionSettings", _interactPositionSettings);
}

// Null for a staircase that goes by the path alone, which `CheckAnimationTrigger` of a staircase
// leading here takes as a missing provider.
const StaircaseAnimationTriggerSettings* StaircaseState::GetAnimationTriggerSettings() const {
    return _subLevelTriggerType == EStaircaseTriggerType::AnimationComplete ? &_animationTriggerSettings : nullptr;
}

std::vector<Engine::Vector3> StaircaseState::GetWorkerPositions() const {
    return _interactPositionSettings.GetStands(GetPosition());
}

Engine::Vector3 StaircaseState::GetWorkerPosition(int number) const {
    const std::vector<Engine::Vector3> places = GetWorkerPositions();
    if (places.empty()) {
        return GetPosition();
    }
    // A trip may take more workers than there are places; the latecomers share the last one.
    return places[std::clamp(number, 0, static_cast<int>(places.size()) - 1)];
}

// Which worker asks makes no difference here: the answer is the staircase's own position, not one
// of the gathering places.
Engine::Vector3 StaircaseState::GetWorkerPosition(const IWorker& /*worker*/) const {
    return GetPosition();
}

// Most of this only queues work. What happens at once is the count of workers, the check of the
// trigger and the staircase's own animation; the rest waits for the worker's queue to reach it.
void StaircaseState::ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                             bool isPrimaryMode) {
    _ai = &ai;
    // Taken now, while the queue is built, so each worker keeps the number it had on joining, even
    // if more are assigned to the task afterwards.
    const int joined = WorkersOnTrip(task);
    // May turn the trigger into `PathPoint`, so it precedes every test of `_subLevelTriggerType`
    // below.
    CheckAnimationTrigger();
    if (isPrimaryMode) {
        PlayOwnAnimation();
    }
    PushGathering(task, worker);
    PushGoingIn(worker);
    if (isPrimaryMode) {
        PushHideClips();
        Step([this, task] {
            SetStatus(task, ETaskStatus::Running);
            CloseCircle();
        });
        // Only until the closing circle is queued: the workers walk on while it closes.
        ai.PushTask(_aiWaitWhileTaskFactory->Create([this] { return _fadeManager && IsTransitionsCompleted(); }));
    }
    PushWalkToCounterpart(worker);
    ai.PushTask(_aiTimeoutTaskFactory->Create(WaitInside));
    // The lock goes on before the wait in `PushShowClips`: the other workers stay inside while the
    // provider is locked, and the primary worker lifts the lock after its show clips.
    if (_subLevelTriggerType == EStaircaseTriggerType::AnimationComplete) {
        Step([this] { CounterpartProvider()->Lock(true); });
    }
    // One worker alone switches the level; otherwise each arrival would set the sub-level and
    // start the opening circle again.
    if (isPrimaryMode) {
        Step([this] { SwitchSubLevel(); });
    }
    PushShowClips(isPrimaryMode);
    // The first worker to join waits 0 s, the second 0.15 s, the third 0.3 s. `WorkersOnTrip`
    // gives at least 1, so the delay cannot be negative.
    ai.PushTask(_aiTimeoutTaskFactory->Create(static_cast<float>(joined - 1) * ComingOutInterval));
    PushComingOut(worker);
    if (isPrimaryMode) {
        Step([this] { Staircase().OnInteractionFinished(1); });
    }
    // From here on `_ai` is null, so a queued lambda that needs the controller must have captured
    // it by value.
    _ai = nullptr;
}

void StaircaseState::PushGathering(const std::shared_ptr<Task>& task, IAIFacade& worker) {
    const int joined = WorkersOnTrip(task);
    Step([&worker] { SetHidden(worker, false); });
    Step([this, task] { SetStatus(task, ETaskStatus::WaitingOthers); });
    // The count includes this worker, so the first to join takes place 0 and the third takes place
    // 2.
    _ai->PushTask(_aiMoveToPositionTaskFactory->Create(GetWorkerPosition(joined - 1), EmptyHanded, false));
    // Without a strike handler the condition is false at once and the worker does not wait.
    _ai->PushTask(
        _aiWaitWhileTaskFactory->Create([this] { return _strikeHandler && _strikeHandler->IsAimFirework(); }));
    _ai->PushTask(_aiWaitForOtherWorkersFactory->Create(task));
    // Comes after the wait for the others, so the trip can still be cancelled while the workers
    // gather, but not once one heads onto the staircase.
    Step([task] { task->SetIgnoreCancel(true); });
    _ai->PushTask(_aiMoveToObjectTaskFactory->Create(Object(), EmptyHanded, true));
}

void StaircaseState::PushGoingIn(IAIFacade& worker) {
    Step([&worker] {
        SetHidden(worker, true);
        worker.GetMovementController().SetBetweenSubLevel(true);
        // Only a `WorkerFacade` can be hurried; another kind of facade is still hidden and marked
        // as between sub-levels.
        if (auto* facade = dynamic_cast<WorkerFacade*>(&worker)) {
            StaircaseEntity::Hurry(*facade, true);
        }
    });
}

void StaircaseState::PushWalkToCounterpart(IAIFacade& worker) {
    // Looked up while the queue is built. Without a counterpart no walk is queued, but the hurry
    // is still taken off.
    if (StaircaseEntity* counterpart = Staircase().TargetStaircase()) {
        _ai->PushTask(_aiMoveToObjectTaskFactory->Create(counterpart->Object(), EmptyHanded, true));
    }
    Step([&worker] {
        if (auto* facade = dynamic_cast<WorkerFacade*>(&worker)) {
            StaircaseEntity::Hurry(*facade, false);
        }
    });
}

void StaircaseState::PushComingOut(IAIFacade& worker) {
    // Copies the pointer because `_ai` is null again by the time this step runs. The new sub-level
    // and home are set before `StepOut` asks the counterpart for a position.
    Step([this, ai = _ai, &worker] {
        MoveIntoNewHome(worker);
        StepOut(*ai, worker);
    });
}

void StaircaseState::MoveIntoNewHome(IAIFacade& worker) const {
    auto* facade = dynamic_cast<WorkerFacade*>(&worker);
    if (facade == nullptr) {
        return;
    }
    const ESubLevelType target = Staircase().TargetSubLevel();
    facade->SetSubLevelType(target);
    // There may be no building for this kind of worker on the target sub-level; then only the
    // worker's sub-level changes.
    if (IWorkerProviderBuilding* home = _buildingManager->GetBuildingForWorkerType(facade->WorkerType, target)) {
        home->WorkerEnter(*facade);
    }
}

void StaircaseState::StepOut(AIController& ai, IAIFacade& worker) const {
    if (StaircaseEntity* counterpart = Staircase().TargetStaircase()) {
        auto* home = dynamic_cast<IWorkerPositionProvider*>(counterpart);
        auto* facade = dynamic_cast<WorkerFacade*>(&worker);
        // A counterpart that is a worker building gives the worker a stand of its own; elsewhere,
        // or for a facade that is no `WorkerFacade`, the walk ends at the exit point.
        const Engine::Vector3 exit = counterpart->IsWorkerBuilding() && facade != nullptr
                                         ? home->GetWorkerPosition(*facade)
                                         : counterpart->GetExitPoint();
        // Pushed while the queue is already running, so the walk lands behind what is still
        // queued, such as the primary worker's `OnInteractionFinished` step. The worker is shown
        // before that walk begins.
        ai.PushTask(_aiMoveToPositionTaskFactory->Create(exit, EmptyHanded, true));
    }
    SetHidden(worker, false);
    worker.GetMovementController().SetBetweenSubLevel(false);
}

// Checks in turn this staircase's provider, the counterpart's provider and the clip names, and
// logs only the first thing missing.
void StaircaseState::CheckAnimationTrigger() {
    if (_subLevelTriggerType != EStaircaseTriggerType::AnimationComplete) {
        return;
    }
    const StaircaseEntity* counterpart = Staircase().TargetStaircase();
    const StaircaseAnimationTriggerSettings* target =
        counterpart != nullptr ? counterpart->GetAnimationTriggerSettings() : nullptr;
    std::string_view error;
    if (_animationTriggerSettings.AnimationProvider == nullptr) {
        error = "StaircaseState: Trigger is [AnimationComplete] but no provider detected";
    } else if (target == nullptr || target->AnimationProvider == nullptr) {
        error = "StaircaseState: Trigger is [AnimationComplete] but no provider at target detected";
    } else if (_animationTriggerSettings.ShowAnimation.empty() || _animationTriggerSettings.HideAnimation.empty()) {
        error = "StaircaseState: Trigger is [AnimationComplete] but no show/hide animation detected";
    }
    if (!error.empty()) {
        Log::TraceError(GameLogTag::Behaviour, &Object(), error);
        // Written to the member, so later trips skip these checks and the clips, and
        // `GetAnimationTriggerSettings` returns null from now on.
        _subLevelTriggerType = EStaircaseTriggerType::PathPoint;
    }
}

// Runs while the queue is built, not as a step, so the figure plays as the primary worker sets
// out. An empty `_onWorkerEnter` leaves the figure alone, its idle clip included.
void StaircaseState::PlayOwnAnimation() const {
    if (_animation == nullptr || _onWorkerEnter.empty()) {
        return;
    }
    _animation->Play(_onWorkerEnter, false);
    if (!_idle.empty()) {
        _animation->Queue(_idle, true);
    }
}

void StaircaseState::PushHideClips() {
    if (_subLevelTriggerType != EStaircaseTriggerType::AnimationComplete) {
        return;
    }
    // Not null here: `CheckAnimationTrigger` has already replaced the trigger if the provider was
    // missing.
    IAnimationProvider& provider = *_animationTriggerSettings.AnimationProvider;
    Step([&provider] { provider.PrePlay(); });
    _ai->PushTask(_aiWaitPlayingAnimationTaskFactory->Create(
        provider, ClipList(_animationTriggerSettings.HideAnimation), nullptr));
}

void StaircaseState::PushShowClips(bool isPrimary) {
    if (_subLevelTriggerType != EStaircaseTriggerType::AnimationComplete) {
        return;
    }
    IAnimationProvider& provider = *CounterpartProvider();
    if (!isPrimary) {
        // Released by the primary worker's `Lock(false)` below, after which each worker's own
        // coming-out delay starts.
        _ai->PushTask(_aiWaitWhileTaskFactory->Create([&provider] { return provider.IsLocked(); }));
        return;
    }
    const StaircaseAnimationTriggerSettings& target = *Staircase().TargetStaircase()->GetAnimationTriggerSettings();
    Step([&provider] { provider.PrePlay(); });
    _ai->PushTask(_aiWaitPlayingAnimationTaskFactory->Create(provider, ClipList(target.ShowAnimation), nullptr));
    // Unlocking comes after the wait for the show clips, so nobody comes out while they play.
    Step([&provider] {
        provider.PrePlay();
        provider.Lock(false);
    });
}

// Follows three pointers unchecked. It may be called only with the `AnimationComplete` trigger,
// after `CheckAnimationTrigger` has found them all set.
IAnimationProvider* StaircaseState::CounterpartProvider() const {
    return Staircase().TargetStaircase()->GetAnimationTriggerSettings()->AnimationProvider;
}

// The sound plays even when there is no transition manager to draw the circle.
void StaircaseState::CloseCircle() {
    PlaySound(AudioSettings.Interaction);
    if (!_fadeManager) {
        return;
    }
    const Engine::Vector3 place = GetWorkerPosition(0);
    _fadeManager->Circle({place.X, place.Y}, ClosingCircle.FromRadius, ClosingCircle.ToRadius, ClosingCircle.Delay,
                         ClosingCircle.Speed);
}

// The sub-level changes first and in every case; the circle needs both a transition manager and a
// counterpart to centre on.
void StaircaseState::SwitchSubLevel() const {
    _subLevelManager->SetSubLevel(Staircase().TargetSubLevel());
    const StaircaseEntity* counterpart = Staircase().TargetStaircase();
    if (!_fadeManager || counterpart == nullptr) {
        return;
    }
    const Engine::Vector3 centre = counterpart->Object().GetPosition();
    _fadeManager->Circle({centre.X, centre.Y}, OpeningCircle.FromRadius, OpeningCircle.ToRadius, OpeningCircle.Delay,
                         OpeningCircle.Speed);
}

// A missing manager counts as completed. That is why the wait in `ProvisionCustomPipeline` tests
// `_fadeManager` first: without that test it would wait for a circle that never starts.
bool StaircaseState::IsTransitionsCompleted() const {
    return !_fadeManager || _fadeManager->IsTransitionsCompleted();
}

// Works only while `_ai` is set, that is, during `ProvisionCustomPipeline`. The action does not
// get the facade, so it must capture the worker if it needs it.
void StaircaseState::Step(std::function<void()> action) {
    _ai->PushTask(_aiFunctionTaskFactory->Create([action = std::move(action)](IAIFacade&) { action(); }));
}

void StaircaseState::SetStatus(const std::shared_ptr<Task>& task, ETaskStatus status) const {
    _taskManager->SetTaskStatus(*task, status);
}

// At least 1, which keeps the place number and the coming-out delay at zero or above.
int StaircaseState::WorkersOnTrip(const std::shared_ptr<Task>& task) {
    return std::max(1, task->GetAssignedWorkersCount());
}

}  // namespace Game
