#pragma once

#include "engine/graphics/renderer.h"
#include "engine/text/text_block.h"

namespace Engine {

/// A label in the world, sorted among the sprites and needing no canvas. Its sizes are in art pixels.
///
///     WorldText: {Text: "+3", FontSize: 24, Style: {OutlineWidth: 0.12}, SortingOrder: 10}
class WorldText final : public Renderer, public TextBlock {
public:
    /// The box that it is set in, around the object. Without one it is as large as the text.
    Vector2 Size;

    Rect GetLocalBounds() const override;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    Vector2 GetBoxSize() const { return Size == Vector2() ? GetPreferredSize() : Size; }
};

}  // namespace Engine
