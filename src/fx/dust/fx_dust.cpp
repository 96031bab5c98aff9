/*
 * Plays a particle cloud for as long as it is out of its pool. Construct has to run first, as
 * spawning and despawning both use the emitter that it finds among the object and its children.
 */
#include "fx/dust/fx_dust.h"

#include "engine/particles/particle_emitter.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

void FXDust::Construct() {
    _particleSystem = &Object().RequireComponentInChildren<ParticleEmitter>();
}

void FXDust::OnSpawn(Vector3 position) {
    Object().SetActive(true);
    _particleSystem->Play();
    Object().SetPosition(position);
    Object().SetLocalScale({1, 1, 1});
}

void FXDust::OnDespawn() {
    _particleSystem->Stop();
    Object().SetActive(false);
}

const ComponentType<FXDust> fxDustType;

}  // namespace Game
