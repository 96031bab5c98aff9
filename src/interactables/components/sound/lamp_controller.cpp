/*
 * Switches all child lamps together and runs one sound, both by looking the current phase up in
 * two separate lists. Construct applies the phase already reached and then follows the signals, so
 * later changes go through the same SetLampsState.
 */
#include "interactables/components/sound/lamp_controller.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "fx/sound/audio_manager.h"
#include "interactables/components/sound/lamp.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"

namespace Game {

namespace {

bool Contains(const std::vector<GameState>& states, GameState state) {
    return std::ranges::find(states, state) != states.end();
}

}  // namespace

void LampController::Describe(Fields& fields) {
    fields("AudioClip", AudioClip);
    fields("_gameStates", _gameStates);
    fields("_gameStatesAudio", _gameStatesAudio);
}

void LampController::InstallBindings(DiContainer& container) {
    container.BindInstance(*this);
}

void LampController::Construct() {
    // The lamps are gathered once; a lamp added below this object later is not switched.
    _lamps = Object().GetComponentsInChildren<Lamp>();
    for (Lamp* lamp : _lamps) {
        // Setup has to precede SetLampsState, because a lamp finds its parent sprite there.
        lamp->Setup();
    }
    SetLampsState(_gameManager->GetCurrentState());
    _signalBus->Subscribe(this, &LampController::OnGameStateChanged);
}

void LampController::OnDestroy() {
    StopAudioPlayback();
}

void LampController::OnGameStateChanged(const GameStateChangedSignal& signal) {
    SetLampsState(signal.NewGameState);
}

void LampController::SetLampsState(GameState gameState) {
    const bool isLit = Contains(_gameStates, gameState);
    for (Lamp* lamp : _lamps) {
        if (isLit) {
            lamp->Play();
        } else {
            lamp->Stop();
        }
    }
    // With the default lists, going from BoosterApplying to PreGameplay keeps the one sound, a
    // phase outside the list stops it and clears the flag, and a later return to PreGameplay plays
    // it anew. Victory lights the lamps but is silent.
    if (!IsAudioState(gameState)) {
        StopAudioPlayback();
    } else if (!_isAudioHeld && AudioClip) {
        // Once per entry into the sounding phases: a finished sound still counts until they end.
        _audio = _audioManager->Play(AudioClip, EPlayMode::Single, -1, true);
        _isAudioHeld = true;
    }
}

bool LampController::IsAudioState(GameState gameState) const {
    return Contains(_gameStatesAudio, gameState);
}

void LampController::StopAudioPlayback() {
    if (_isAudioHeld) {
        _audioManager->Stop(_audio);
        _isAudioHeld = false;
    }
}

const ComponentType<LampController> lampControllerType;

}  // namespace Game
