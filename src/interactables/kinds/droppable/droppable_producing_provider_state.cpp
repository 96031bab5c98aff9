/*
 * Runs a production timer for as long as workers are inside, and drops a give scaled by their
 * number each time it runs out. A worker's queued steps walk him in, put him on the `_workers`
 * list and later strike him off, while the interaction callbacks keep a separate number,
 * `_currentWorkerCount`. The list decides whether the timer runs; the number decides the look
 * shown, the size of the give and what the bar signals report. Boosters and freezing act on the
 * timer through one multiplier.
 */
#include "interactables/kinds/droppable/droppable_producing_provider_state.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/path_controller.h"
#include "level/feedback/shared_work_signals.h"
#include "level/states/game_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_move_to_position_task.h"
#include "workers/ai/ai_teleport_to_position_task.h"
#include "workers/ai/ai_wait_inside_tasks.h"
#include "workers/ai/ai_worker_access.h"

namespace Game {

namespace {

/// The start effect stands this far towards the viewer.
constexpr Vector3 StartEffectOffset{0, 0, -2};

}  // namespace

void DroppableProducingProviderState::Construct() {
    // The looks are gathered once, here, and `UpdateState` indexes them by worker count, so the
    // order of the children matters.
    DroppableBaseState::Construct();
    _children = Object().GetChildren();
}

void DroppableProducingProviderState::Enter() {
    ShowAndPlace();
    // A full period is set on entry, but it does not run down until a worker is on the list.
    _currentTimeout = GetPeriod();
    _signalBus->Subscribe(this, &DroppableProducingProviderState::OnFrozenStateChanged);
    UpdateState();
}

void DroppableProducingProviderState::Exit() {
    DroppableBaseState::Exit();
    _signalBus->Unsubscribe(this, &DroppableProducingProviderState::OnFrozenStateChanged);
}

void DroppableProducingProviderState::UpdateState() {
    for (SceneObject* child : _children) {
        child->SetActive(false);
    }
    // The bounds check covers a count beyond the last look: with 4 children, counts 0 to 3 have a
    // look and 4 shows none.
    if (_currentWorkerCount >= 0 && _currentWorkerCount < static_cast<int>(_children.size())) {
        _children[_currentWorkerCount]->SetActive(true);
    }
}

// Only queues steps; they run later, one after another, on the worker's controller. They hold
// `this` as a plain pointer, so the state must outlive them, while the shared `task` is kept alive
// by the lambdas. Only the primary mode touches the task's status.
void DroppableProducingProviderState::ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task,
                                                              IAIFacade& /*worker*/, bool isPrimaryMode) {
    ai.PushTask(_aiFunctionTaskFactory->Create([](IAIFacade&) {}));
    ai.PushTask(_aiMoveToPositionWithCancelCallbackTaskFactory->Create(
        Object().GetPosition(), 0, [this, task, isPrimaryMode](IAIFacade&) {
            if (isPrimaryMode) {
                _taskManager->SetTaskStatus(*task, ETaskStatus::Cancelled);
            }
        }));
    // The place is picked while queueing, not on arrival, so a walk that is cancelled still uses
    // up its turn. With 3 exits, successive calls get 0, 1, 2, 0.
    const Vector3 exit = GetWorkerExitPosition(_counter);
    ++_counter;
    ai.PushTask(_aiTeleportToPositionTaskFactory->Create(Vector2{exit.X, exit.Y}));
    if (isPrimaryMode) {
        // Both status steps stand before `Take`, so the task is already at `WaitingCancel` when
        // the worker goes on the list.
        ai.PushTask(_aiFunctionTaskFactory->Create(
            [this, task](IAIFacade&) { _taskManager->SetTaskStatus(*task, ETaskStatus::WaitingOthers); }));
        ai.PushTask(_aiFunctionTaskFactory->Create(
            [this, task](IAIFacade&) { _taskManager->SetTaskStatus(*task, ETaskStatus::WaitingCancel); }));
    }
    ai.PushTask(_aiFunctionTaskFactory->Create([this](IAIFacade& worker) { Take(worker); }));
    ai.PushTask(_aiWaitAndFunctionFactory->Create(
        [this, task, isPrimaryMode](IAIFacade& worker) { Release(worker, task, isPrimaryMode); }));
}

void DroppableProducingProviderState::Take(IAIFacade& worker) {
    AIWorkerAccess::SetVisible(worker, false);
    _workers.push_back(&worker);
    // Fired after the list has changed, so that a listener asking `GetCurrentWorkerCount` gets the
    // new number.
    _signalBus->Fire(StateChangedSignal{});
}

void DroppableProducingProviderState::Release(IAIFacade& worker, const std::shared_ptr<Task>& task,
                                              bool isPrimaryMode) {
    // `Take` stored a plain pointer, which has to go once the worker leaves. The signal is sent
    // only if he was really listed.
    if (std::erase(_workers, &worker) > 0) {
        _signalBus->Fire(StateChangedSignal{});
    }
    if (isPrimaryMode) {
        _taskManager->SetTaskStatus(*task, ETaskStatus::Cancelled);
    }
}

void DroppableProducingProviderState::OnInteractionStarted() {
    // A joining worker changes the count and the bar but leaves `_currentTimeout` alone. He still
    // counts in full at the next drop: with a period of 10, a second worker joining at second 9
    // doubles the give at second 10.
    if (_currentWorkerCount > 0) {
        ++_currentWorkerCount;
        _signalBus->Fire(DroppableProducingChangedSignal{this, _currentWorkerCount, GetPeriod(), _currentMultiplier});
    } else {
        _isInteractaion = true;
        _currentWorkerCount = 1;
        _signalBus->Fire(DroppableProducingStartSignal{this, 1, GetPeriod(), _currentMultiplier});
        _currentTimeout = GetPeriod();
        const Game::BalanceSettings* balance = GetBalanceSettings();
        PlayEffect(FXSettings.OnStarted, GetPosition() + StartEffectOffset,
                   balance != nullptr ? balance->InteractionTime : 0);
    }
    UpdateState();
}

void DroppableProducingProviderState::OnInteractionFinished(int /*multiplier*/) {
    // With nobody counted there is nothing to stop, so neither signal nor sound is sent.
    if (_currentWorkerCount <= 0) {
        _currentWorkerCount = 0;
        UpdateState();
        return;
    }
    // Going from 2 to 1 only updates the bar; going from 1 to 0 stops it and plays the finish
    // sound.
    --_currentWorkerCount;
    if (_currentWorkerCount == 0) {
        _isInteractaion = false;
        _signalBus->Fire(DroppableProducingStopSignal{this});
        PlaySound(AudioSettings.Finish);
    } else {
        _signalBus->Fire(DroppableProducingChangedSignal{this, _currentWorkerCount, GetPeriod(), _currentMultiplier});
    }
    UpdateState();
}

void DroppableProducingProviderState::Tick() {
    if (_gameManager->GetCurrentState() != GameState::Gameplay || !IsBusy()) {
        return;
    }
    // The multiplier scales the speed of the countdown: at 2, a period of 10 lasts 5 seconds, and
    // at 0, while frozen, the remaining time stands still.
    _currentTimeout -= Time::Delta() * _currentMultiplier;
    if (_currentTimeout >= 0) {
        return;
    }
    // Stop and start signals enclose every drop although no worker moves, so the bar begins a new
    // period with the current count. `Restart` sets a full period again, and the time overshot in
    // this tick is not carried over.
    _signalBus->Fire(DroppableProducingStopSignal{this});
    DropResources();
    Restart();
    _signalBus->Fire(DroppableProducingStartSignal{this, _currentWorkerCount, GetPeriod(), _currentMultiplier});
}

void DroppableProducingProviderState::DropResources() {
    DropResources(GetPosition(), GetGiveResources());
    PlaySound(AudioSettings.Special1);
}

ResourceStacks DroppableProducingProviderState::GetGiveResources() const {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    // Works on a copy, so the balance settings keep the give for one worker: 2 of a resource with
    // 3 workers counted yields 6. Without balance settings the give is empty.
    ResourceStacks give = balance != nullptr ? balance->Give : ResourceStacks{};
    for (ResourceStack& stack : give) {
        stack.ResourceCount *= _currentWorkerCount;
    }
    return give;
}

void DroppableProducingProviderState::Restart() {
    _currentTimeout = GetPeriod();
}

// The wanted speed is remembered even while frozen, when the effective one stays 0. A booster of 2
// applied during a freeze therefore takes effect at the thaw.
void DroppableProducingProviderState::SetSpeedMultiplier(float multiplier) {
    _speedMultiplier = multiplier;
    _currentMultiplier = _isFrozen ? 0 : multiplier;
}

bool DroppableProducingProviderState::TrySetSpeedMultiplier(float multiplier) {
    SetSpeedMultiplier(multiplier);
    return true;
}

void DroppableProducingProviderState::AppliedBooster(const BoosterSceneSettings& settings) {
    DroppableBaseState::AppliedBooster(settings);
    if (settings.BoosterType == BoosterType::Acceleration && !settings.FloatParams.empty()) {
        // Replaces the speed rather than multiplying it: two boosters of 2 in a row leave it at 2,
        // not 4.
        SetSpeedMultiplier(settings.FloatParams[0]);
    }
}

void DroppableProducingProviderState::OnFrozenStateChanged(const FrozenStateChangedSignal& signal) {
    if (!_pathController->CheckWayPoint(signal.Point)) {
        return;
    }
    _isFrozen = signal.Flag;
    // Passing the remembered speed through the setter again recomputes the effective one: 0 on
    // freezing, the old value on thawing.
    SetSpeedMultiplier(_speedMultiplier);
}

// Read from the balance settings at each use, so a changed value counts from the next period on.
float DroppableProducingProviderState::GetPeriod() const {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    return balance != nullptr ? balance->FloatParam0 : 0;
}

const ComponentType<DroppableProducingProviderState> droppableProducingProviderStateType;

}  // namespace Game
