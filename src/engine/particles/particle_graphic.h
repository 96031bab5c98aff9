#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// Particles in the UI, starting at the rectangle's pivot. By default they follow their object and take no taps.
class ParticleGraphic final : public Graphic, public ParticleEmitter {
public:
    ParticleGraphic();

    SceneObject& Object() const override { return Graphic::Object(); }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list, const Rect& rect) override;
};

}  // namespace Engine
