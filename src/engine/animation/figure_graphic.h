#pragma once

#include "engine/animation/figure_player.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// A figure in the UI. It stands on its rectangle's pivot at the size of its art; scale the object to change that.
class FigureGraphic final : public Graphic, public FigurePlayer {
public:
    SceneObject& Object() const override { return Graphic::Object(); }

    void Describe(Fields& fields) override;
    void OnCreate() override { StartAdvancing(*this); }
    void Draw(DrawList& list, const Rect& rect) override;
};

}  // namespace Engine
