/*
 * Pauses and resumes one particle renderer on the game's pause signal, from OnStart until
 * OnDestroy. A renderer given in the data is kept, and the object is searched only when there is
 * none.
 */
#include "interactables/framework/handlers/pause_particle_system.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/particles/particle_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_state_signals.h"

namespace Game {

void PauseParticleSystem::Describe(Fields& fields) {
    fields("_particleSystem", _particleSystem);
}

void PauseParticleSystem::OnStart() {
    if (_particleSystem == nullptr) {
        _particleSystem = Object().GetComponent<ParticleRenderer>();
    }
    _signalBus->Subscribe(this, &PauseParticleSystem::OnGamePauseChanged);
}

void PauseParticleSystem::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    // The search in OnStart may have found nothing, in which case the signal has no effect.
    if (_particleSystem == nullptr) {
        return;
    }
    if (signal.Flag) {
        _particleSystem->Pause();
    } else {
        _particleSystem->Play();
    }
}

void PauseParticleSystem::OnDestroy() {
    // Ends the subscription made in OnStart, so that the bus does not call a destroyed component.
    _signalBus->UnsubscribeAll(this);
}

const ComponentType<PauseParticleSystem> pauseParticleSystemType;

}  // namespace Game
