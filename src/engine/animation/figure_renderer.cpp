/*
 * Draws a figure's pose in the world, untinted, and measures it. Both take the same pose from the
 * player and shrink it from pixels of the art to world units by the same scale, so the bounds fit
 * what is drawn.
 */
#include "engine/animation/figure_renderer.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component_type.h"

namespace Engine {

namespace {

const ComponentType<FigureRenderer> figureRendererType;

constexpr Affine ArtToWorldUnits{{1 / Sprite::PixelsPerUnit, 0}, {0, 1 / Sprite::PixelsPerUnit}, {}};

}  // namespace

void FigureRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    DescribeFigure(fields);
}

Rect FigureRenderer::GetLocalBounds() const {
    // Getting ready and posing change nothing that a caller can observe.
    return ArtToWorldUnits.BoundsOf(const_cast<FigureRenderer*>(this)->MeasurePose());
}

void FigureRenderer::Draw(DrawList& list) {
    DrawPose(list, list.GetTransform() * ArtToWorldUnits, Color::White());
}

}  // namespace Engine
