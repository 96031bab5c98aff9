/*
 * Runs a repeating production timer while a worker is inside. ProvisionCustomPipeline leads the
 * worker in, waits for the others on the task and, in primary mode, marks the state busy, which is
 * the flag that lets Tick count. Each time the timer falls below zero Tick drops resources and
 * starts the next cycle, until OnInteractionFinished stops the bar.
 */
#include "interactables/kinds/production/producing_provider_state.h"

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "level/feedback/producing_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_move_to_object_task.h"
#include "workers/ai/ai_wait_for_other_workers.h"
#include "workers/ai/ai_wait_inside_tasks.h"
#include "workers/ai/ai_worker_access.h"

namespace Game {

namespace {

/// The start effect stands this far towards the viewer.
constexpr Vector3 StartEffectOffset{0, 0, -2};

}  // namespace

void ProducingProviderState::Enter() {
    ShowAndPlace();
    _currentTimeout = GetPeriod();
    _signalBus->Subscribe(this, &ProducingProviderState::OnFrozenStateChanged);
}

void ProducingProviderState::ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task,
                                                     IAIFacade& /*worker*/, bool isPrimaryMode) {
    ai.PushTask(_aiFunctionTaskFactory->Create([](IAIFacade& worker) { AIWorkerAccess::SetVisible(worker, true); }));
    ai.PushTask(_aiMoveToObjectTaskFactory->Create(Object(), 0, false));
    // The status change is a queued step, so it happens on arrival and not when the pipeline is
    // built.
    ai.PushTask(_aiFunctionTaskFactory->Create(
        [this, task](IAIFacade&) { _taskManager->SetTaskStatus(*task, ETaskStatus::WaitingOthers); }));
    ai.PushTask(_aiWaitingForOtherWorkersFactory->Create(task));
    // Only the primary pipeline marks the state busy, and only after the wait for the others; the
    // remaining workers go straight on to the wait below.
    if (isPrimaryMode) {
        ai.PushTask(_aiFunctionTaskFactory->Create([this, task](IAIFacade&) {
            _taskManager->SetTaskStatus(*task, ETaskStatus::WaitingCancel);
            SetBusy();
        }));
    }
    // The methods here do not call SetEmpty, so the end of this wait has to come from outside the
    // state.
    ai.PushTask(_aiWaitWhileBusyTaskFactory->Create(*this));
}

void ProducingProviderState::OnInteractionStarted() {
    _isInteractaion = true;
    _signalBus->Fire(WorkerProducingStartSignal{{this, GetPeriod(), _currentMultiplier}});
    // A full period is loaded for each stay, so what an earlier worker left unfinished does not
    // count.
    _currentTimeout = GetPeriod();
    const Game::BalanceSettings* balance = GetBalanceSettings();
    PlayEffect(FXSettings.OnStarted, GetPosition() + StartEffectOffset,
               balance != nullptr ? balance->InteractionTime : 0);
}

void ProducingProviderState::Tick() {
    if (!IsGameplay() || !IsBusy()) {
        return;
    }
    // With a multiplier of 0.5, a period of 4 takes 8 seconds of play.
    _currentTimeout -= Time::Delta() * _currentMultiplier;
    if (_currentTimeout >= 0) {
        return;
    }
    // The bar is stopped before the drop and started again after Restart, so each cycle gets a bar
    // of its own. A tick completes at most one cycle, however long its time step.
    _signalBus->Fire(WorkerProducingStopSignal{{this}});
    DropResources();
    Restart();
    _signalBus->Fire(WorkerProducingStartSignal{{this, GetPeriod(), _currentMultiplier}});
}

void ProducingProviderState::OnInteractionFinished(int /*multiplier*/) {
    _isInteractaion = false;
    _signalBus->Fire(WorkerProducingStopSignal{{this}});
    PlaySound(AudioSettings.Finish);
}

const ComponentType<ProducingProviderState> producingProviderStateType;

}  // namespace Game
