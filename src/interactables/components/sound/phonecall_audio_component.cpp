/*
 * Loops the special sound of the target's current state once the target is available. Two signals
 * can start it, a change of availability and the entry into Gameplay, and a finished interaction
 * ends it along with the listening. The held flag joins these paths: it is set by the first
 * successful start and never cleared, so it means "has rung", not "is ringing".
 */
#include "interactables/components/sound/phonecall_audio_component.h"

#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "fx/sound/audio_manager.h"
#include "fx/sound/playable_audio.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/state_controller.h"
#include "level/states/game_state_signals.h"

namespace Game {

void PhonecallAudioComponent::Describe(Fields& fields) {
    fields("TargetStateController", TargetStateController);
}

void PhonecallAudioComponent::InstallBindings(DiContainer& container) {
    container.BindComponent(*this);
}

SignalBus& PhonecallAudioComponent::Bus() const {
    return Object().GetContainer().GetSignalBus();
}

void PhonecallAudioComponent::Initialize() {
    Bus().Subscribe<AviabilityChangedSignal>(this, &PhonecallAudioComponent::OnAviabilityChanged);
    Bus().Subscribe(this, &PhonecallAudioComponent::OnGameStateChanged);
    Bus().Subscribe<InteractionFinishedSignal>(this, &PhonecallAudioComponent::OnInteractionFinished);
}

void PhonecallAudioComponent::Dispose() {
    // Listening ends first, so that no signal can start a new ringing after the stop.
    StopListening();
    StopRinging();
}

bool PhonecallAudioComponent::IsRinging() const {
    // The held flag stays set after a stop, so the sound itself must also be asked.
    return _isHeld && _playableAudio && _playableAudio->IsPlaying();
}

void PhonecallAudioComponent::OnAviabilityChanged() {
    if (!_isHeld && TargetStateController != nullptr && TargetStateController->IsAvailable()) {
        StartRinging();
    }
}

void PhonecallAudioComponent::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::Gameplay) {
        // Catches a target that was available before play began and so may send no further change.
        if (!_isHeld && TargetStateController != nullptr && TargetStateController->IsAvailable()) {
            StartRinging();
        }
        Bus().Unsubscribe(this, &PhonecallAudioComponent::OnGameStateChanged);
    } else if (signal.NewGameState == GameState::GameOver) {
        StopRinging();
        Bus().Unsubscribe(this, &PhonecallAudioComponent::OnGameStateChanged);
    }
}

void PhonecallAudioComponent::OnInteractionFinished() {
    // Work finished before the first ringing is ignored, and the component goes on waiting for its
    // chance.
    if (_isHeld) {
        StopRinging();
        StopListening();
    }
}

void PhonecallAudioComponent::StartRinging() {
    IState* state = TargetStateController->GetCurrentState();
    const BaseState* baseState = state != nullptr ? state->GetCapabilities().Base : nullptr;
    // Leaving without setting the held flag keeps the chance open: a state without this sound does
    // not use up the single ringing, and a later signal may find one that has it.
    if (baseState == nullptr || !baseState->AudioSettings.Special1) {
        return;
    }
    _playableAudio = _audioManager->Play(baseState->AudioSettings.Special1, EPlayMode::Loop, -1, true);
    // Held even once stopped, so that it never rings a second time.
    _isHeld = true;
}

void PhonecallAudioComponent::StopRinging() {
    _audioManager->Stop(_playableAudio);
}

void PhonecallAudioComponent::StopListening() {
    Bus().Unsubscribe<AviabilityChangedSignal>(this);
    Bus().Unsubscribe<GameStateChangedSignal>(this);
    Bus().Unsubscribe<InteractionFinishedSignal>(this);
}

const ComponentType<PhonecallAudioComponent> phonecallAudioComponentType;

}  // namespace Game
