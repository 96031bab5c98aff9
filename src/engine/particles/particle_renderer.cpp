/*
 * Joins a world renderer to the shared emitter, which advances from `OnEnable` to `OnDisable` and
 * draws with a white tint.
 */
#include "engine/particles/particle_renderer.h"

#include "engine/graphics/sprite.h"
#include "engine/scene/component_type.h"

namespace Engine {

namespace {

const ComponentType<ParticleRenderer> particleRendererType;

}  // namespace

void ParticleRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    Settings.Describe(fields);
}

void ParticleRenderer::OnEnable() {
    Renderer::OnEnable();
    StartAdvancing(*this);
}

void ParticleRenderer::OnDisable() {
    // Mirrors `OnEnable` in reverse, so the emitter stops before its renderer is disabled.
    StopAdvancing(*this);
    Renderer::OnDisable();
}

void ParticleRenderer::Draw(DrawList& list) {
    DrawParticles(list, 1 / Sprite::PixelsPerUnit, Color::White());
}

}  // namespace Engine
