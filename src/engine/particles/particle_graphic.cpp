/*
 * Joins a UI graphic to the shared emitter: enabling starts the emitter's advance, disabling stops
 * it, and drawing hands over the graphic's colour as the tint.
 */
#include "engine/particles/particle_graphic.h"

#include "engine/scene/component_type.h"

namespace Engine {

namespace {

const ComponentType<ParticleGraphic> particleGraphicType;

}  // namespace

ParticleGraphic::ParticleGraphic() {
    TakesTaps = false;
    // Set at construction, so a `Follow` read later through `Describe` can still replace it.
    Settings.Follow = true;
}

void ParticleGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    Settings.Describe(fields);
}

void ParticleGraphic::OnEnable() {
    Graphic::OnEnable();
    StartAdvancing(*this);
}

void ParticleGraphic::OnDisable() {
    StopAdvancing(*this);
    Graphic::OnDisable();
}

void ParticleGraphic::Draw(DrawList& list, const Rect& /*rect*/) {
    DrawParticles(list, 1, GetColor());
}

}  // namespace Engine
