/*
 * Plays the current state's Special1 sound when an availability change leaves the object ready for
 * its next upgrade. The flags are read afresh at each AviabilityChangedSignal and no earlier
 * answer is kept, so a signal that finds the object still ready plays the sound again.
 */
#include "interactables/homes/aviability_upgrade_audio_handler.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "fx/sound/audio_manager.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/i_aviability_handler.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/state_controller.h"

namespace Game {

void AviabilityUpgradeAudioHandler::Initialize() {
    _signalBus->Subscribe<AviabilityChangedSignal>(this, &AviabilityUpgradeAudioHandler::OnAviabilityChanged);
}

void AviabilityUpgradeAudioHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

bool AviabilityUpgradeAudioHandler::IsUpgradeReady() const {
    const IAviabilityHandler& flags = *_aviabilityHandler;
    return flags.IsPathAvailable() && flags.IsResourcesAvailable() && flags.IsLightAvailable() &&
           flags.IsFrozenAvailable() && !_stateController->IsLastState();
}

void AviabilityUpgradeAudioHandler::OnAviabilityChanged() {
    if (!IsUpgradeReady()) {
        return;
    }
    const IState* current = _stateController->GetCurrentState();
    // There may be no current state, or one without a Base capability; both end in silence, as
    // does a state whose Special1 is unset.
    const BaseState* state = current != nullptr ? current->GetCapabilities().Base : nullptr;
    if (state == nullptr || !state->AudioSettings.Special1) {
        return;
    }
    _audioManager->Play(state->AudioSettings.Special1);
}

}  // namespace Game
