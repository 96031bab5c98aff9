/*
 * Draws a figure's pose in the UI under the list's present transform, tinted with the graphic's
 * colour; the rectangle's size has no effect on it.
 */
#include "engine/animation/figure_graphic.h"

#include "engine/graphics/draw_list.h"
#include "engine/scene/component_type.h"

namespace Engine {

namespace {

const ComponentType<FigureGraphic> figureGraphicType;

}  // namespace

void FigureGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeFigure(fields);
}

void FigureGraphic::Draw(DrawList& list, const Rect& /*rect*/) {
    DrawPose(list, list.GetTransform(), GetColor());
}

}  // namespace Engine
