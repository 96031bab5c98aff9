#pragma once

#include "core/prelude.h"
#include "engine/container/pool.h"

namespace Engine {
class ParticleEmitter;
}

namespace Game {

/// A cloud of dust that rises behind a level object while it is rebuilt, until it is taken back.
class FXDust final : public Component {
public:
    using Pool = Engine::Pool<FXDust, Vector3>;

    void OnSpawn(Vector3 position);
    void OnDespawn();
    void Construct() override;

    const Engine::ParticleEmitter& GetParticleSystem() const { return *_particleSystem; }

private:
    Engine::ParticleEmitter* _particleSystem = nullptr;
};

}  // namespace Game
