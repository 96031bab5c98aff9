/*
 * Declares the world component that is both renderer and emitter; its `Object()` answers the
 * emitter's pure virtual with the renderer's object.
 */
#pragma once

#include "engine/graphics/renderer.h"
#include "engine/particles/particle_emitter.h"

namespace Engine {

/// Particles in the world.
class ParticleRenderer final : public Renderer, public ParticleEmitter {
public:
    SceneObject& Object() const override { return Renderer::Object(); }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;
};

}  // namespace Engine
