#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/math/affine.h"

namespace Engine {

/// Shows a sprite in the world, with its pivot at the object's position.
///
///     SpriteRenderer: {Sprite: nature/oak, FlipX: true, Color: "#ffffff80"}
class SpriteRenderer final : public Renderer {
public:
    Asset<Engine::Sprite> Sprite;
    /// Mirrors about the pivot.
    bool FlipX = false;
    bool FlipY = false;
    /// In world units; zero for the sprite's own size. A sprite with a border is nine-sliced to it.
    Vector2 Size;
    /// Repeats the sprite over `Size` instead of stretching it.
    bool IsTiled = false;

    void Describe(Fields& fields) override;
    Rect GetLocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    Rect GetArea() const;
    Affine GetMirror() const;
};

}  // namespace Engine
