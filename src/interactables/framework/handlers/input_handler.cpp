/*
 * Receives press, hover and drag signals and passes them to virtual methods that derived handlers
 * replace. A press is first filtered by game state, pause and target, then ends pending choices,
 * and then goes either to the hammer callback or to HandleTap. HandleTap tries the current state,
 * the object's explanation, a new task and the existing task in that order, and the first that
 * fits takes the tap. The bonus side switches the hammer mode through StartBonus and StopBonus,
 * while the drag signals keep _isDraged.
 */
#include "interactables/framework/handlers/input_handler.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/providers/additional_target.h"
#include "interactables/framework/providers/hammer_bonus_provider.h"
#include "interactables/framework/providers/ignore_bonus_provider.h"
#include "interactables/framework/providers/tap_interaction.h"
#include "interactables/framework/providers/tapable.h"
#include "interactables/framework/state.h"
#include "interactables/framework/state_capabilities.h"
#include "interactables/kinds/taps/tapable_state.h"
#include "level/states/entities/pre_gameplay_state.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "map/input/input_signals.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "meta/bonuses/bonus_signals.h"
#include "ui/level/tutorial/tutorial_window.h"

namespace Game {

namespace {

/// A second tap this soon after the task was made is the end of a double tap, not a cancel.
constexpr double DoubleTapSeconds = 0.9;

}  // namespace

void InputHandler::Construct() {
    _additionalTarget = Object().GetComponent<IAdditionalTarget>();
    // Virtual, so a derived handler adds its subscriptions here; it must call the base version as
    // well, or it gets no press, hover or drag signals.
    Initialize();
}

void InputHandler::Initialize() {
    _signalBus->Subscribe(this, &InputHandler::OnInputDownSignal);
    _signalBus->Subscribe(this, &InputHandler::OnInputOverSignal);
    _signalBus->Subscribe(this, &InputHandler::OnWorkerDragedSignal);
    _signalBus->Subscribe<WorkerDropedSignal>(this, &InputHandler::OnWorkerDroped);
}

void InputHandler::OnDestroy() {
    _signalBus->UnsubscribeAll(this);
}

void InputHandler::StartBonus(std::function<void()> callback) {
    // The callback and the flag are set and cleared together, so hammer mode from here always
    // comes with the callback that was passed in.
    _callback = std::move(callback);
    _isStartHammerBonus = true;
}

void InputHandler::StopBonus() {
    _callback = nullptr;
    _isStartHammerBonus = false;
}

void InputHandler::ApplyBonus() {
    if (_callback) {
        // The callback may end the hammer mode, and with it this very function object.
        const std::function<void()> callback = _callback;
        callback();
    }
}

void InputHandler::OnInputDownSignal(const InputDownSignal& signal) {
    OnInputDown(signal.Target, signal.IsPriority);
}

void InputHandler::OnInputOverSignal(const InputOverSignal& signal) {
    OnInputOver(signal.Target);
}

void InputHandler::OnWorkerDragedSignal(const WorkerDragedSignal& signal) {
    OnWorkerDraged(signal.Facade);
}

void InputHandler::OnWorkerDraged(IAIFacade* /*facade*/) {
    _isDraged = true;
}

void InputHandler::OnWorkerDroped() {
    _isDraged = false;
}

void InputHandler::OnInputOver(SceneObject* /*target*/) {}

// Hammer mode lifts the pause check only: the game must still be in Gameplay or in a triggered
// PreGameplay, and the target must still accept input.
bool InputHandler::CheckAbilityInput() const {
    if (!IsPreGameplayTriggered() && _gameManager->GetCurrentState() != GameState::Gameplay) {
        return false;
    }
    if (_gamePauseManager->IsPaused() && !_isStartHammerBonus) {
        return false;
    }
    return _taskTarget->IsInputAvailable();
}

bool InputHandler::IsPreGameplayTriggered() const {
    if (_gameManager->GetCurrentState() != GameState::PreGameplay) {
        return false;
    }
    // The state value alone is not enough, as the trigger is known only to the state entity; an
    // entity of another type counts as not triggered.
    const auto* state = dynamic_cast<const PreGameplayState*>(_gameManager->GetCurrentStateEntity());
    return state != nullptr && state->IsInputTriggered();
}

bool InputHandler::IsOwnTarget(const SceneObject* target) const {
    // Refused first, because a null target would otherwise match a current state whose scene
    // object is null.
    if (target == nullptr) {
        return false;
    }
    if (target == &Object()) {
        return true;
    }
    const IState* state = _stateController->GetCurrentState();
    return state != nullptr && target == state->GetSceneObject();
}

bool InputHandler::IsTapLetThrough(const SceneObject* target) const {
    // The tutorial window stands in for the whole ability check, pause included, but a tap on a
    // foreign object is still refused.
    return (CheckAbilityInput() || TutorialWindow::IsShowingIn(_gameWindowManager.Get())) && IsOwnTarget(target);
}

void InputHandler::EndPendingChoices() {
    // Sending the cancel in hammer mode would lead the bonus handler to call StopBonus, which
    // clears the callback before TryApplyHammer can run it.
    if (!_isStartHammerBonus) {
        _signalBus->Fire(CancelBonusSignal{.BonusType = BonusType::MultifunctionalHammer});
    }
    if (_isDraged) {
        _signalBus->Fire(WorkerDropedSignal{});
    }
}

void InputHandler::TryApplyHammer() {
    // A provider with this interface answers alone: its IsAvailableBonus is not consulted, and a
    // refusal ends the attempt.
    if (const auto* ignore = dynamic_cast<const IIgnoreBonusProvider*>(_hammerBonusProvider.Get())) {
        if (!ignore->IsIgnoreHammerBonus()) {
            ApplyBonus();
        }
        return;
    }
    if (_hammerBonusProvider->IsAvailableBonus()) {
        ApplyBonus();
    }
}

void InputHandler::OnInputDown(SceneObject* target, bool isPriority) {
    if (!IsTapLetThrough(target)) {
        return;
    }
    // Comes before the hammer and tap branches, so a drag in progress is dropped whichever of them
    // takes the press.
    EndPendingChoices();
    if (_isStartHammerBonus) {
        // The bonus handler alone switches the hammer mode off again.
        TryApplyHammer();
        return;
    }
    HandleTap(isPriority);
}

void InputHandler::HandleTap(bool isPriority) {
    // The current state comes before the interactable check, so a state can take taps even while
    // the object as a whole is not interactable.
    if (TryTapCurrentState()) {
        return;
    }
    if (!_interactableTarget->IsInteractable()) {
        if (_additionalTarget != nullptr) {
            _additionalTarget->OnTap();
        }
        return;
    }
    // Objects that take workers one by one stop here on each tap, so a repeated tap asks for
    // another worker and never reaches the cancel in HandleExistingTask.
    if (!_taskTarget->IsAllWorkersAtOnce()) {
        _taskManager->TryPushManyWorkerTask(*_taskTarget);
        return;
    }
    // False means the target already has its task, and the tap is then about that task.
    if (_taskManager->CheckTaskNotDuplicated(*_taskTarget)) {
        _taskManager->TryPushTask(*_taskTarget, isPriority, false);
        return;
    }
    HandleExistingTask(isPriority);
}

// True means the tap is used up, not that something happened; false lets HandleTap go on to tasks.
bool InputHandler::TryTapCurrentState() {
    IState* state = _stateController->GetCurrentState();
    if (state == nullptr) {
        return false;
    }
    if (ITapable* tapable = state->GetCapabilities().Tapable) {
        // When no task may be created the tap is still swallowed, so it does not fall through to a
        // task push.
        if (_taskManager->CheckAbilityCreateTask(*_taskTarget)) {
            tapable->Tap();
        }
        return true;
    }
    // The tap itself is the whole work of a tap state: no task and no worker.
    if (const auto* tapState = dynamic_cast<const TapableState*>(state);
        tapState != nullptr && tapState->Interactable) {
        _interactableTarget->OnInteractionFinished(1);
        return true;
    }
    // Once a worker has started, the player's taps drive the work.
    if (auto* interaction = dynamic_cast<ITapInteraction*>(state); interaction != nullptr && interaction->IsStarted()) {
        interaction->Tap();
        return true;
    }
    return false;
}

void InputHandler::HandleExistingTask(bool isPriority) {
    const std::shared_ptr<Task> task = _taskManager->GetTaskForTarget(*_taskTarget);
    // The duplicate check and this lookup are separate questions, so a refusal there does not
    // promise a task here.
    if (task == nullptr) {
        return;
    }
    // A priority tap only raises the task and returns, so it cannot cancel it, however old the
    // task is.
    if (isPriority) {
        _taskManager->SetTaskPriority(*task, ETaskPriority::High);
        return;
    }
    // With the limit at 0.9, a second tap after 0.5 seconds is ignored, and one after 1.2 seconds
    // asks for the cancel.
    if (task->IsOlderThan(DoubleTapSeconds)) {
        _taskManager->TryCancelTask(*_taskTarget, true);
    }
}

}  // namespace Game
