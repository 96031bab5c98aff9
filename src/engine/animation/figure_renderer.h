#pragma once

#include "engine/animation/figure_player.h"
#include "engine/graphics/renderer.h"

namespace Engine {

/// A figure in the world. Disabling it only hides it: its clips go on.
class FigureRenderer final : public Renderer, public FigurePlayer {
public:
    SceneObject& Object() const override { return Renderer::Object(); }

    void Describe(Fields& fields) override;
    void OnCreate() override { StartAdvancing(*this); }

    /// Around the present pose.
    Rect GetLocalBounds() const override;
    void Draw(DrawList& list) override;
};

}  // namespace Engine
