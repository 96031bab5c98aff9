/*
 * Runs a job on a spot whose availability hangs on a linked select object. The change out of
 * PreGameplay starts the search for that object, and from then on IsFree gates the outline,
 * interaction and drops. ProvisionCustomPipeline only queues the worker's steps; Begin runs as the
 * first of them and End right after the work. Begin blocks the select object and switches the
 * collider off, and OnInteractionFinished undoes both.
 */
#include "interactables/kinds/droppable/hidden_droppable_provider_state.h"

#include <algorithm>

#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/path_controller.h"
#include "interactables/kinds/select/select_state_provider.h"
#include "level/states/game_state_signals.h"
#include "map/paths/way_point.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_drag_and_drop_task.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_interact_task.h"
#include "workers/ai/ai_wait_state_tasks.h"
#include "workers/ai/ai_worker_access.h"
#include "workers/movement/worker_movement_controller.h"
#include "workers/worker.h"

namespace Game {

namespace {

/// The arrival distance of a worker whose movement is not a worker's own.
constexpr float FallbackEpsilon = 0.05f;

// Prefers the speed of the worker's own movement controller, then that of the worker body, and
// falls back to 1 when the facade has neither.
float SpeedOf(IAIFacade& worker) {
    if (const auto* movement = dynamic_cast<const WorkerMovementController*>(&worker.GetMovementController())) {
        return movement->GetSpeed();
    }
    const IWorker* body = AIWorkerAccess::AsWorker(worker);
    return body != nullptr ? body->GetSpeed() : 1;
}

float EpsilonOf(IAIFacade& worker) {
    const auto* movement = dynamic_cast<const WorkerMovementController*>(&worker.GetMovementController());
    return movement != nullptr ? movement->GetEpsilon() : FallbackEpsilon;
}

}  // namespace

void HiddenDroppableProviderState::Enter() {
    DroppableBaseState::Enter();
    _signalBus->Subscribe(this, &HiddenDroppableProviderState::OnGameStateChanged);
    // May be null, so Begin and OnInteractionFinished check it before switching it.
    _collider = Object().GetComponent<Engine::Collider>();
}

void HiddenDroppableProviderState::Exit() {
    DroppableBaseState::Exit();
    _signalBus->Unsubscribe(this, &HiddenDroppableProviderState::OnGameStateChanged);
}

void HiddenDroppableProviderState::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // The state must already be entered when play leaves PreGameplay, because this change alone
    // starts the search.
    if (signal.OldGameState == GameState::PreGameplay) {
        FindSelectStateProvider();
    }
}

void HiddenDroppableProviderState::FindSelectStateProvider() {
    for (const WayPoint* point : _pathController->GetWayPoints()) {
        if (point == nullptr) {
            continue;
        }
        for (const SceneObject* linked : point->ConnectedSceneObjects) {
            if (auto* provider = linked != nullptr ? linked->GetComponent<ISelectStateProvider>() : nullptr) {
                _selectStateProvider = provider;
                return;
            }
        }
    }
    // Reached only when no way point links to a provider. The field keeps its value, so a spot
    // that never found one stays null and IsFree keeps refusing.
    Log::TraceError(GameLogTag::Level, &Object(), "Need attach to point with fruit's flower or etc.");
}

bool HiddenDroppableProviderState::IsFree() const {
    return _selectStateProvider != nullptr && !_selectStateProvider->IsBlocked();
}

bool HiddenDroppableProviderState::IsShowingOutline() const {
    return DroppableBaseState::IsShowingOutline() && IsFree();
}

bool HiddenDroppableProviderState::IsInteractable() const {
    return DroppableBaseState::IsInteractable() && IsFree();
}

bool HiddenDroppableProviderState::IsAvailable() const {
    return DroppableBaseState::IsAvailable() && IsFree();
}

bool HiddenDroppableProviderState::TrySetSpeedMultiplier(float multiplier) {
    SetSpeedMultiplier(multiplier);
    return true;
}

// Queues the steps in the order the worker takes them. Lambda bodies run later, when their step
// comes up, and each captured task pointer shares ownership, so the task outlives the queueing.
// Everything passed to a factory directly is read now.
void HiddenDroppableProviderState::ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task,
                                                           IAIFacade& worker, bool /*isPrimaryMode*/) {
    ai.PushTask(_aiFunctionTaskFactory->Create([this, task](IAIFacade& each) { Begin(each, task); }));
    // Spawn position, speed and arrival distance are fixed here; a later change of the worker's
    // speed does not reach this step.
    ai.PushTask(
        _aiDragAndDropTaskFactory->Create(worker, GetWorkerSpawnPosition(), SpeedOf(worker), EpsilonOf(worker)));
    ai.PushTask(_aiFunctionTaskFactory->Create(
        [this, task](IAIFacade&) { _taskManager->SetTaskStatus(*task, ETaskStatus::Running); }));
    // The work's length and kind are the object's, as its current state says when the worker is sent.
    auto& target = dynamic_cast<IInteractableTarget&>(*task->GetTarget());
    // A target without balance settings still gets a job, of length 0 and kind Gathering. The
    // reference cast above is stricter: it throws std::bad_cast for a target that is not
    // interactable.
    const auto* provider = dynamic_cast<const IBalanceSettingsProvider*>(task->GetTarget());
    const Game::BalanceSettings* balance = provider != nullptr ? provider->GetBalanceSettings() : nullptr;
    const float time = balance != nullptr ? balance->InteractionTime : 0;
    const auto kind = static_cast<float>(balance != nullptr ? balance->InteractionType : EInteractionType::Gathering);
    ai.PushTask(_aiInteractTaskFactory->Create(time, kind, target, worker, task));
    ai.PushTask(_aiFunctionTaskFactory->Create([this](IAIFacade& each) { End(each); }));
    // Queued after End, so the worker has left the list and the count before the task turns
    // Finished.
    ai.PushTask(_aiFunctionTaskFactory->Create([this, task](IAIFacade& each) {
        _taskManager->SetTaskStatus(*task, ETaskStatus::Finished);
        AIWorkerAccess::SetVisible(each, false);
    }));
    // A missing provider, or one that is not a state controller, casts to null. The wait is then
    // left out and the worker is shown again straight after the task finishes.
    if (auto* select = dynamic_cast<IStateController*>(_selectStateProvider)) {
        ai.PushTask(_aiWaitAviabilityTaskFactory->Create(*select));
    }
    // Out of sight only while the select object holds him: he walks home where the player sees him.
    ai.PushTask(_aiFunctionTaskFactory->Create([](IAIFacade& each) { AIWorkerAccess::SetVisible(each, true); }));
}

// Takes the spot for this worker. It runs as a pipeline step, so the select object is not yet
// blocked while the steps are merely being queued.
void HiddenDroppableProviderState::Begin(IAIFacade& worker, const std::shared_ptr<Task>& task) {
    _workers.push_back(&worker);
    AIWorkerAccess::SetTapEnabled(worker, false);
    if (_collider != nullptr) {
        _collider->SetEnabled(false);
    }
    if (_selectStateProvider != nullptr) {
        _selectStateProvider->Blocked();
    }
    _taskManager->SetTaskStatus(*task, ETaskStatus::Preparing);
    ++_currentWorkerCount;
}

void HiddenDroppableProviderState::End(IAIFacade& worker) {
    AIWorkerAccess::SetVisible(worker, false);
    // Clamped so that the count cannot go negative: with 1 worker it becomes 0, and another call
    // leaves it at 0.
    _currentWorkerCount = std::max(0, _currentWorkerCount - 1);
    // Removes each entry of this worker and does nothing if there is none.
    std::erase(_workers, &worker);
}

// Gives back what Begin took before the base finish runs, and steps the select object last. That
// object is therefore already unblocked when NextState moves it on.
void HiddenDroppableProviderState::OnInteractionFinished(int multiplier) {
    if (_collider != nullptr) {
        _collider->SetEnabled(true);
    }
    if (_selectStateProvider != nullptr) {
        _selectStateProvider->Unblocked();
    }
    DroppableBaseState::OnInteractionFinished(multiplier);
    if (_selectStateProvider != nullptr) {
        _selectStateProvider->NextState();
    }
}

const ComponentType<HiddenDroppableProviderState> hiddenDroppableProviderStateType;

}  // namespace Game
