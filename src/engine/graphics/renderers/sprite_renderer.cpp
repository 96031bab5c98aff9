/*
 * Draws a sprite tiled, nine-sliced or plain over the area that GetArea works out. GetLocalBounds
 * uses the same area and mirror as Draw, so the bounds follow the flips and Size.
 */
#include "engine/graphics/renderers/sprite_renderer.h"

#include "engine/graphics/draw_list.h"
#include "engine/math/codecs.h"
#include "engine/scene/component_type.h"

namespace Engine {
namespace {

const ComponentType<SpriteRenderer> spriteRendererType;

}  // namespace

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("Sprite", Sprite);
    fields("FlipX", FlipX);
    fields("FlipY", FlipY);
    fields("Size", Size);
    fields("IsTiled", IsTiled);
}

Rect SpriteRenderer::GetLocalBounds() const {
    // With FlipX, an area from -1 to 3 across has bounds from -3 to 1.
    return Sprite ? GetMirror().BoundsOf(GetArea()) : Rect{};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!Sprite) {
        return;
    }
    if (FlipX || FlipY) {
        // Multiplied on the right, so the flip happens about the pivot before the object's own
        // transform applies.
        list.SetTransform(list.GetTransform() * GetMirror());
    }
    if (IsTiled) {
        list.AddTiled(*Sprite, GetArea(), Sprite->GetBounds().Size());
    } else if (Sprite->HasBorder()) {
        list.AddNineSlice(*Sprite, GetArea(), Color::White(), 1 / Sprite::PixelsPerUnit);
    } else {
        list.AddSprite(*Sprite, GetArea());
    }
}

// Needs a sprite, which both callers check first. Only a Size of zero on both axes means the
// sprite's own.
Rect SpriteRenderer::GetArea() const {
    return Size == Vector2{} ? Sprite->GetBounds() : Sprite->PlaceAtPivot(Size);
}

Affine SpriteRenderer::GetMirror() const {
    return Affine::From({}, 0, {FlipX ? -1.0f : 1.0f, FlipY ? -1.0f : 1.0f});
}

}  // namespace Engine
