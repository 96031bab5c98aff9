/*
 * Counts down a random delay on idle frames and then asks the current state to show its highlight.
 * Signals about interactions, states, availability and tasks restart the delay or hold it back
 * through _isTaskCreated. Each restart draws a new time from the current state's settings, so the
 * delay follows the state the object is in.
 */
#include "interactables/framework/handlers/highlighter_handler.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/providers/player_notify_controller.h"
#include "interactables/framework/state.h"
#include "interactables/framework/state_capabilities.h"
#include "interactables/framework/state_controller.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"
#include "level/vocabulary/map_object_settings.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"

namespace Game {

void HighlighterHandler::Construct() {
    _signalBus->Subscribe<InteractionFinishedSignal>(this, &HighlighterHandler::ResetTimer);
    _signalBus->Subscribe<StateChangedSignal>(this, &HighlighterHandler::ResetTimer);
    _signalBus->Subscribe<AviabilityChangedSignal>(this, &HighlighterHandler::ResetTimer);
    _signalBus->Subscribe(this, &HighlighterHandler::OnGameStateChanged);
    _signalBus->Subscribe(this, &HighlighterHandler::OnTaskCreated);
    _signalBus->Subscribe(this, &HighlighterHandler::OnTaskRemoved);
}

void HighlighterHandler::Initialize() {
    // Worked out once, as Tick reads it each frame; a state list or highlight setting changed
    // later would not be noticed.
    _canHighlight = CanEverHighlight();
}

bool HighlighterHandler::CanEverHighlight() const {
    // A controller shows the settings of its current state, which are the designer's and fixed, one set a state.
    const auto* controller = dynamic_cast<const StateController*>(_playerNotifyController.Get());
    // With another kind of notifier the states cannot be listed, so highlighting stays possible
    // and IsIdle decides each frame.
    if (controller == nullptr) {
        return true;
    }
    // An empty state list gives false, which turns Tick off for this object.
    return std::ranges::any_of(controller->GetStates(), [](const IState* state) {
        const IPlayerNotifyController* notify = state->GetCapabilities().PlayerNotify;
        const HighlightSettings* settings = notify != nullptr ? notify->GetHighlightSettings() : nullptr;
        return settings != nullptr && settings->Enabled;
    });
}

void HighlighterHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void HighlighterHandler::Tick() {
    if (!_canHighlight || !IsIdle()) {
        return;
    }
    // The countdown moves only on idle frames, so a pause or a running task freezes it rather than
    // restarting it. From 5 seconds it takes a little over 5 idle seconds, since the highlight
    // waits for a frame that finds the value below zero.
    if (_timeout < 0) {
        _playerNotifyController->NotifyHighlightEntity();
        ResetTimer();
    } else {
        _timeout -= Time::Delta();
    }
}

bool HighlighterHandler::IsIdle() const {
    // Every object of a level asks this each frame: the flags that cost nothing are read first.
    if (_isTaskCreated || _gamePauseManager->IsPaused()) {
        return false;
    }
    // Read again each time because the settings belong to the current state and may be null for
    // it.
    const HighlightSettings* settings = _playerNotifyController->GetHighlightSettings();
    return settings != nullptr && settings->Enabled && _interactableTarget->IsAvailable() &&
           _interactableTarget->IsInteractable();
}

void HighlighterHandler::ResetTimer() {
    // Without settings the old time stays, so a state that has no highlight leaves the countdown
    // where it was.
    if (const HighlightSettings* settings = _playerNotifyController->GetHighlightSettings()) {
        _timeout = settings->GetRandomTime();
    }
}

void HighlighterHandler::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::PreGameplay) {
        ResetTimer();
    }
}

void HighlighterHandler::OnTaskCreated(const TaskCreatedSignal& signal) {
    // Tasks of other targets pass through here too; only one aimed at this object holds the
    // countdown.
    if (signal.Task->GetTarget() == _taskTarget.Get()) {
        _isTaskCreated = true;
    }
}

void HighlighterHandler::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (signal.Task->GetTarget() == _taskTarget.Get()) {
        _isTaskCreated = false;
        // The quiet time starts anew after the task, so the highlight does not appear the moment
        // the work ends.
        ResetTimer();
    }
}

}  // namespace Game
