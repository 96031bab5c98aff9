#include "interactables/framework/handlers/pause_particle_system.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/particles/particle_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_state_signals.h"

namespace Game {

void PauseParticleSystem::Describe(Fields& fields) {
    fields("ParticleSystem", ParticleSystem);
}

void PauseParticleSystem::OnStart() {
    if (ParticleSystem == nullptr) {
        ParticleSystem = Object().GetComponent<ParticleRenderer>();
    }
    _signalBus->Subscribe(this, &PauseParticleSystem::OnGamePauseChanged);
}

void PauseParticleSystem::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    if (ParticleSystem == nullptr) {
        return;
    }
    if (signal.Flag) {
        ParticleSystem->Pause();
    } else {
        ParticleSystem->Play();
    }
}

void PauseParticleSystem::OnDestroy() {
    _signalBus->UnsubscribeAll(this);
}

const ComponentType<PauseParticleSystem> pauseParticleSystemType;

}  // namespace Game
