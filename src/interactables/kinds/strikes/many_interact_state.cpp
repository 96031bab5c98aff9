/*
 * Counts the player's taps between a worker's start and the completed state, and reports the count
 * to the bar through signals. `OnInteractionStarted` opens the counting, `Tap` advances it and may
 * complete it, and `ResetState` takes it back to `None`.
 */
#include "interactables/kinds/strikes/many_interact_state.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "level/feedback/tap_bar_signals.h"
#include "level/vocabulary/balance_settings.h"

namespace Game {

void ManyInteractState::Enter() {
    BaseState::Enter();
    ResetState();
}

void ManyInteractState::Tick() {
    BaseState::Tick();
    if (_state == EState::Process) {
        _signalBus->Fire(TapableBarUpdatedSignal{this, _processInteract, GetCells()});
    }
}

void ManyInteractState::OnInteractionStarted() {
    BaseState::OnInteractionStarted();
    _processInteract = 1;
    _signalBus->Fire(TapableBarStartedSignal{this, 1, GetCells()});
    _state = EState::Process;
}

void ManyInteractState::Tap() {
    if (_state != EState::Process) {
        return;
    }
    _isTap = true;
    // The count starts at 1 for the worker's start, so with 3 required taps it goes 2, 3, 4, and
    // the third tap completes the state because 3 < 4.
    ++_processInteract;
    PlaySound(AudioSettings.Interaction);
    if (GetRequiredTaps() < static_cast<float>(_processInteract)) {
        _state = EState::Complete;
        _signalBus->Fire(TapableBarUpdatedSignal{this, 1, 0});
    }
}

// Reading clears the flag, so several taps between two calls are reported as one.
bool ManyInteractState::Tapping() {
    const bool tapped = _isTap;
    _isTap = false;
    return tapped;
}

void ManyInteractState::OnInteractionFinished(int multiplier) {
    Jump();
    BaseState::OnInteractionFinished(multiplier);
    _signalBus->Fire(TapableBarStopedSignal{this});
}

void ManyInteractState::ResetState() {
    _state = EState::None;
    _processInteract = 0;
    _signalBus->Fire(TapableBarStopedSignal{this});
}

float ManyInteractState::GetRequiredTaps() const {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    return balance != nullptr ? balance->FloatParam0 : 0;
}

const ComponentType<ManyInteractState> manyInteractStateType;

}  // namespace Game
