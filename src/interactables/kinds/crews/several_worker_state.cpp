/*
 * Runs work that several workers join one by one, all draining the one countdown in `_progress`.
 * Each worker gets a queue that shows it, walks it to a stand and then has it work as leader or
 * helper. The progress steps report strokes back through `OnInteractionProcessed`, which lowers
 * the countdown, and they poll `IsWorkDone` to know when to end. `_workers` holds those sent,
 * while `_currentWorkerCount` counts only those who have arrived, so the two differ while somebody
 * is walking.
 */
#include "interactables/kinds/crews/several_worker_state.h"

#include <algorithm>
#include <stdexcept>

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/providers/fx_settings_provider.h"
#include "interactables/kinds/crews/crew_stands.h"
#include "level/feedback/shared_work_signals.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_interact_progress_tasks.h"
#include "workers/ai/ai_move_to_position_task.h"
#include "workers/ai/ai_view_controller.h"
#include "workers/worker.h"

namespace Game {
namespace {

// What the progress steps report every frame that a worker works.
constexpr std::string_view LeaderStroke = "primary";
constexpr std::string_view HelperStroke = "other";

void SetVisible(IAIFacade& worker) {
    if (IAIViewController* view = worker.GetViewController()) {
        view->SetVisibility(true);
    }
}

/// The object as its workers see it: strokes and the finish go through its controller.
IInteractableTarget& TargetOf(const Task& task) {
    // A cast to a reference: a target that is not an `IInteractableTarget` throws `std::bad_cast`
    // instead of giving null.
    return dynamic_cast<IInteractableTarget&>(*task.GetTarget());
}

void LeaveTask(Task& task, IAIFacade& worker) {
    task.TryDeleteAssignedWorker(dynamic_cast<IWorker*>(&worker));
}

}  // namespace

void SeveralWorkerState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("InteractPositionSettings", InteractPositionSettings);
}

// The countdown must be full before the first stroke, because at zero `IsWorkDone` is already
// true.
void SeveralWorkerState::Enter() {
    BaseState::Enter();
    ResetProgress();
}

void SeveralWorkerState::OnInteractionProcessed(std::string_view event) {
    // With `FloatParam0` at 1.5 and a multiplier of 1, the leader takes off 1 second of work per
    // second and each helper 0.5. A leader with two helpers thus clears 10 seconds of work in 5.
    if (event == LeaderStroke) {
        _progress -= Time::Delta() * _multiplier;
    } else if (event == HelperStroke) {
        _progress -= _multiplier * Time::Delta() * (CrewFactor() - 1);
    } else {
        BaseState::OnInteractionProcessed(event);
    }
}

bool SeveralWorkerState::IsShowingHint() const {
    // Only arrived workers count, so the hint stays up while the first one is still walking.
    return BaseState::IsShowingHint() && _currentWorkerCount == 0;
}

void SeveralWorkerState::ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task,
                                                 IAIFacade& /*worker*/, bool isPrimaryMode) {
    // The worker is listed before it walks, so `GetWorker` can already return it on its way.
    ai.PushTask(_aiFunctionTaskFactory->Create([this](IAIFacade& worker) {
        SetVisible(worker);
        _workers.push_back(&worker);
    }));
    // The stand is chosen now, from the crew the task has as this worker is sent.
    const Vector3 stand = GetWorkerPosition(task->GetAssignedWorkersCount() - 1);
    ai.PushTask(_aiMoveToPositionWithCancelCallbackTaskFactory->Create(
        stand, static_cast<float>(EMoveType::Empty), [this, task, isPrimaryMode](IAIFacade& worker) {
            // A worker cut short on the walk was never counted as arrived, so
            // `_currentWorkerCount` stays untouched here. Without a leader the task cannot go on,
            // hence the cancel in primary mode only.
            Forget(worker);
            LeaveTask(*task, worker);
            if (isPrimaryMode) {
                _taskManager->SetTaskStatus(*task, ETaskStatus::Cancelled);
                ResetProgress();
            }
        }));
    if (isPrimaryMode) {
        PushLeader(ai, task);
    } else {
        PushHelper(ai, task);
    }
}

// The worker is counted before the start signal is fired, so the signal carries a count that
// includes the leader.
void SeveralWorkerState::PushLeader(AIController& ai, const std::shared_ptr<Task>& task) {
    ai.PushTask(_aiFunctionTaskFactory->Create([this, task](IAIFacade& /*worker*/) {
        ++_currentWorkerCount;
        _taskManager->SetTaskStatus(*task, ETaskStatus::Running);
        FireStart();
    }));
    ai.PushTask(_aiInteractProgressPrimaryTaskFactory->Create(
        InteractionKind(), TargetOf(*task), [this, task](IAIFacade& worker) { OnLeaderDone(worker, task); },
        [this, task](IAIFacade& worker) { OnLeaderStopped(worker, task); }, [this] { return IsWorkDone(); }));
}

void SeveralWorkerState::PushHelper(AIController& ai, const std::shared_ptr<Task>& task) {
    ai.PushTask(_aiFunctionTaskFactory->Create([this](IAIFacade& /*worker*/) {
        ++_currentWorkerCount;
        FireChanged();
    }));
    // There are two ways out. The callback given to the progress step also takes the worker off
    // the task; the step queued behind it is for a helper whose progress step ran to its end, and
    // leaves the assignment alone.
    ai.PushTask(_aiInteractProgressOtherTaskFactory->Create(
        InteractionKind(), TargetOf(*task),
        [this, task](IAIFacade& worker) {
            LeaveTask(*task, worker);
            OnHelperGone(worker);
        },
        [this] { return IsWorkDone(); }));
    ai.PushTask(_aiFunctionTaskFactory->Create([this](IAIFacade& worker) { OnHelperGone(worker); }));
}

void SeveralWorkerState::OnLeaderDone(IAIFacade& worker, const std::shared_ptr<Task>& task) {
    // The worker is uncounted and forgotten before the signal and the status change, so whoever
    // reacts to them sees the crew without it.
    --_currentWorkerCount;
    Forget(worker);
    _signalBus->Fire(SeveralWorkerInteractStopSignal{this});
    _taskManager->SetTaskStatus(*task, ETaskStatus::Finished);
    if (_multiplier <= 1) {
        return;
    }
    if (IAIViewController* view = worker.GetViewController()) {
        const auto* effects = dynamic_cast<const IFXSettingsProvider*>(task->GetTarget());
        view->ShowBoosterEffect(effects != nullptr ? effects->GetFXPosition() : GetFXPosition());
    }
}

void SeveralWorkerState::OnLeaderStopped(IAIFacade& worker, const std::shared_ptr<Task>& task) {
    --_currentWorkerCount;
    Forget(worker);
    // The interaction counts as cancelled only when nobody is left at the object. With helpers
    // still there that call is left out, but the countdown is refilled and the task cancelled all
    // the same.
    if (_currentWorkerCount == 0) {
        OnInteractionCancelled();
    }
    ResetProgress();
    _signalBus->Fire(SeveralWorkerInteractStopSignal{this});
    _taskManager->SetTaskStatus(*task, ETaskStatus::Cancelled);
}

void SeveralWorkerState::OnHelperGone(IAIFacade& worker) {
    --_currentWorkerCount;
    Forget(worker);
    FireChanged();
}

void SeveralWorkerState::Forget(IAIFacade& worker) {
    // Erasing a worker that is not listed does nothing.
    std::erase(_workers, &worker);
}

void SeveralWorkerState::FireStart() const {
    _signalBus->Fire(SeveralWorkerInteractStartSignal{const_cast<SeveralWorkerState*>(this), _currentWorkerCount,
                                                      WorkTime(), _multiplier, CrewFactor()});
}

void SeveralWorkerState::FireChanged() const {
    _signalBus->Fire(SeveralWorkerInteractChangedSignal{const_cast<SeveralWorkerState*>(this), _currentWorkerCount,
                                                        WorkTime(), _multiplier, CrewFactor()});
}

void SeveralWorkerState::ResetProgress() {
    _progress = WorkTime();
}

float SeveralWorkerState::WorkTime() const {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    // Without balance settings the time is 0, so the work counts as done at once and
    // `GetCurrentProgress` gives 1.
    return balance != nullptr ? balance->InteractionTime : 0;
}

float SeveralWorkerState::CrewFactor() const {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    // The fallback of 1 makes a helper's share, factor minus 1, zero.
    return balance != nullptr ? balance->FloatParam0 : 1;
}

float SeveralWorkerState::InteractionKind() const {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    return static_cast<float>(balance != nullptr ? balance->InteractionType : EInteractionType::Gathering);
}

IWorker* SeveralWorkerState::GetWorker() const {
    // The list keeps the order of sending, so the back is the latest worker still on the job.
    return _workers.empty() ? nullptr : dynamic_cast<IWorker*>(_workers.back());
}

Vector3 SeveralWorkerState::GetWorkerSpawnPosition() const {
    const std::vector<Vector3> stands = GetWorkerPositions();
    if (stands.empty()) {
        return GetPosition();
    }
    // A full crew on exactly `WorkerCount` stands counts one past the last.
    return stands[std::min<size_t>(std::max(_currentWorkerCount, 0), stands.size() - 1)];
}

std::vector<Vector3> SeveralWorkerState::GetWorkerPositions() const {
    return InteractPositionSettings.GetStands(Object().GetPosition());
}

Vector3 SeveralWorkerState::GetWorkerPosition(int number) const {
    return StandAt(GetWorkerPositions(), number, GetPosition());
}

Vector3 SeveralWorkerState::GetWorkerPosition(const IWorker& /*worker*/) const {
    throw std::logic_error("SeveralWorkerState places its workers by number only");
}

float SeveralWorkerState::GetCurrentProgress() const {
    const float time = WorkTime();
    // With a work time of 8 and 2 seconds left this gives 0.75. The last stroke can push
    // `_progress` below zero, and the clamp keeps the result from passing 1.
    return time > 0 ? 1 - std::max(_progress, 0.0F) / time : 1;
}

bool SeveralWorkerState::TrySetSpeedMultiplier(float multiplier) {
    SetSpeedMultiplier(multiplier);
    return true;
}

const ComponentType<SeveralWorkerState> severalWorkerStateType;

}  // namespace Game
