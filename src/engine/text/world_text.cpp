/*
 * Shows a text block in the scene: text is laid out in art pixels, and bounds and drawing both
 * divide by `Sprite::PixelsPerUnit`, which keeps the two in step.
 */
#include "engine/text/world_text.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"
#include "engine/math/codecs.h"
#include "engine/scene/component_type.h"

namespace Engine {

const ComponentType<WorldText> worldTextType;

Rect WorldText::GetLocalBounds() const {
    return Rect::Around({}, GetBoxSize() / Sprite::PixelsPerUnit);
}

void WorldText::Describe(Fields& fields) {
    Renderer::Describe(fields);
    DescribeText(fields);
    fields("Size", Size);
}

void WorldText::Draw(DrawList& list) {
    // The list would tint the outline and the sprites too.
    list.SetMaterial(Material);
    // From here on one unit is one pixel, so `Paint` gets the undivided box.
    list.SetTransform(list.GetTransform() * Affine::From({}, 0, Vector2{1, 1} / Sprite::PixelsPerUnit));
    Paint(list, Rect::Around({}, GetBoxSize()), GetColor());
}

}  // namespace Engine
