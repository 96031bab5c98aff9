#pragma once

#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/text/text_settings.h"

namespace Engine {

struct TextSymbol;

/// Where each symbol of a text goes in a rectangle. It needs no screen.
struct TextLayout {
    /// Chooses the size, breaks the lines and aligns them. A text that cannot fit flows over the edges.
    static TextLayout Arrange(std::span<const TextSymbol> symbols, const TextSettings& settings, const Rect& area);
    /// The room that the text takes at its largest size when its lines are at most so wide.
    static Vector2 Measure(std::span<const TextSymbol> symbols, const TextSettings& settings, float width);

    /// The room of a symbol that is `advance` ems wide, from below its baseline to above its capitals.
    Rect GetCell(size_t index, float advance) const;

    float FontSize = 0;
    size_t LineCount = 0;
    /// The left end of each symbol's baseline, and after them the end of the text.
    std::vector<Vector2> Pens;
};

}  // namespace Engine
