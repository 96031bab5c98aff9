/*
 * Tracks at most one hover popup, together with the object and provider it belongs to. A pointer
 * signal passes a chain of checks, drops the previous popup and asks the hint manager for a new
 * one; the other signals end that popup when the object's situation changes. Two ways of ending it
 * exist: OnInputOut removes the popup through the manager, while Forget merely drops the pointers
 * when another popup has taken over.
 */
#include "ui/level/hints/input_over_hint_handler.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_target.h"
#include "level/feedback/resource_choice_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "level/vocabulary/hint_provider.h"
#include "map/input/input_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/level/hints/ui_hint_manager.h"
#include "workers/worker.h"

namespace Game {

namespace {

const SceneObject* ObjectOf(const ITaskTarget* target) {
    // Null for no target, so callers can compare the result with the hovered object directly.
    return target != nullptr ? target->GetSceneObject() : nullptr;
}

}  // namespace

void InputOverHintHandler::Construct() {
    // Read once here; the hover popups then stay off or on for the life of this handler.
    _isHintTutorial = _saveManager->GetActiveStorage().GetIsCurrentLevelWithHintTutorial();
}

void InputOverHintHandler::Initialize() {
    _signalBus->Subscribe(this, &InputOverHintHandler::OnInputOver);
    _signalBus->Subscribe<InputOutSignal>(this, &InputOverHintHandler::OnInputOut);
    _signalBus->Subscribe(this, &InputOverHintHandler::OnObjectDestroyed);
    _signalBus->Subscribe(this, &InputOverHintHandler::OnTaskStatusChanged);
    _signalBus->Subscribe(this, &InputOverHintHandler::OnTaskCreated);
    _signalBus->Subscribe<ResourcesSelectingSignal>(this, [this](const ResourcesSelectingSignal& signal) {
        // Open choices are kept as a set of states, so with two open, closing one still blocks the
        // hover popups until the other closes too.
        _openChoices.insert(signal.State);
        OnInputOut();
    });
    _signalBus->Subscribe<ResourcesSelectedSignal>(
        this, [this](const ResourcesSelectedSignal& signal) { _openChoices.erase(signal.State); });
    _signalBus->Subscribe<TaskCreationFailedNotEnoughResourcesSignal>(
        this, [this](const auto& signal) { OnTaskCreationFailed(ObjectOf(signal.TaskTarget)); });
    _signalBus->Subscribe<TaskCreationFailedNotEnoughFreeWorkersSignal>(
        this, [this](const auto& signal) { OnTaskCreationFailed(ObjectOf(signal.TaskTarget)); });
    _signalBus->Subscribe<TaskCreationFailedNotEnoughWorkersSignal>(
        this, [this](const auto& signal) { OnTaskCreationFailed(ObjectOf(signal.TaskTarget)); });
    _signalBus->Subscribe<TaskCreationFailedPathBlockedSignal>(
        this, [this](const auto& signal) { OnTaskCreationFailed(ObjectOf(signal.TaskTarget)); });
}

void InputOverHintHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void InputOverHintHandler::OnInputOver(const InputOverSignal& signal) {
    SceneObject* object = signal.Target;
    if (object == nullptr) {
        return;
    }
    auto* target = object->GetComponent<ITaskTarget>();
    // Hovering counts during unpaused gameplay alone.
    const bool isInPlay = _gameManager->GetCurrentState() == GameState::Gameplay && !_gamePauseManager->IsPaused();
    // Leaving here does not touch a popup that already shows; its own ending signals take care of
    // it.
    if (!isInPlay || _isHintTutorial || !_openChoices.empty() || (target != nullptr && !target->IsInputAvailable())) {
        return;
    }
    if (target != nullptr) {
        const auto* interactable = dynamic_cast<const IInteractableTarget*>(target);
        // The light check applies to interactable targets; another kind of task target passes on.
        if (interactable != nullptr && !interactable->IsLightAvailable()) {
            return;
        }
        // An object that already has a task gets no hover popup, and the one left from the
        // previous object goes as well.
        if (_taskManager->GetTaskForTarget(*target) != nullptr) {
            OnInputOut();
            return;
        }
    }
    // The old popup must go before the lookup below, or hovering the same object again would find
    // its own popup there and stop.
    OnInputOut();
    auto* provider = object->GetComponent<IHintProvider>();
    // A worker moves the pointer off the last object too, which is why this check comes after the
    // removal.
    if (provider == nullptr || object->GetComponent<IWorker>() != nullptr || !provider->IsShowingHint()) {
        return;
    }
    const UIHint* shown = _hintManager->GetActiveHint(*provider);
    // A popup that something else put over this provider is left standing, except the food error,
    // which gives way to the hover popup.
    if (shown != nullptr && shown->GetHintType() != UIHint::UIHintType::ErrorNeedFood) {
        return;
    }
    UIHint* hint = _hintManager->GetHint(*provider, UIHint::UIHintType::Give);
    if (hint == nullptr) {
        return;
    }
    // The provider receives the popup before it is recorded here as the current one.
    provider->OnHintShown(*hint);
    _currentObject = object;
    _currentProvider = provider;
    _currentHint = hint;
}

void InputOverHintHandler::OnInputOut() {
    // Through the provider: a popup that the manager took away meanwhile may already show for another object.
    if (_currentHint != nullptr) {
        _hintManager->RemoveHint(*_currentProvider, *_currentHint);
    }
    Forget();
}

void InputOverHintHandler::OnTaskCreated(const TaskCreatedSignal& signal) {
    // Without the null check, a task whose target has no object would match the state where
    // nothing is hovered.
    if (_currentObject != nullptr && ObjectOf(signal.Task->GetTarget()) == _currentObject) {
        OnInputOut();
    }
}

void InputOverHintHandler::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    // Other status changes leave the popup alone.
    if (signal.ETaskStatus != ETaskStatus::Finished || _currentObject == nullptr) {
        return;
    }
    // A target that is already gone has nothing to compare; its popup went with its destruction.
    const ITaskTarget* target = signal.Task->GetTarget();
    const SceneObject* object = ObjectOf(target);
    if (object != nullptr && !object->IsDestroyed() && object == _currentObject) {
        OnInputOut();
    }
}

void InputOverHintHandler::OnObjectDestroyed(const InteractableDestroyedSignal& signal) {
    const IInteractableTarget* destroyed = signal.InteractableTarget;
    // When both sides are null the call is harmless, since OnInputOut removes nothing without a
    // current popup.
    if (destroyed != nullptr && destroyed->GetSceneObject() == _currentObject) {
        OnInputOut();
    }
}

void InputOverHintHandler::OnTaskCreationFailed(const SceneObject* target) {
    // A failure on some other object leaves the hover popup and its record as they are.
    if (target != nullptr && target == _currentObject) {
        Forget();
    }
}

void InputOverHintHandler::Forget() {
    // The three pointers are set together and cleared together, so a non-null popup implies a
    // provider to remove it through.
    _currentObject = nullptr;
    _currentProvider = nullptr;
    _currentHint = nullptr;
}

}  // namespace Game
