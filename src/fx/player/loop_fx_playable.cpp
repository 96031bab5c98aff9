/*
 * Replaces the particle count with a stop flag, though an effect stopped before any particle was
 * counted still counts as playing.
 */
#include "fx/player/loop_fx_playable.h"

#include "engine/scene/component_type.h"
#include "fx/player/movement_fx_playable.h"

namespace Game {

void LoopFXPlayable::Stop() {
    StopParticles();
    _forceStop = true;
}

bool LoopFXPlayable::IsPlaying() const {
    return !(IsParticlesCreated() && _forceStop);
}

const ComponentType<LoopFXPlayable> loopFxPlayableType;
const ComponentType<MovementFXPlayable> movementFxPlayableType;

}  // namespace Game
