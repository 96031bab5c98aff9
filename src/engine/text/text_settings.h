#pragma once

#include "engine/math/color.h"
#include "engine/ui/geometry.h"

namespace Engine {

class Fields;

/// What decides where a text's characters go. Sizes are in UI units, which are also art pixels.
struct TextSettings {
    float FontSize = 24;
    /// Takes the largest size from `FontSizeMax` down to `FontSizeMin` that fits, in place of `FontSize`.
    bool AutoSize = false;
    float FontSizeMin = 12;
    float FontSizeMax = 28;
    Anchor Align = Anchor::Center;
    bool Wrap = true;
    /// A factor on the usual distance between lines.
    float LineSpacing = 1;

    float GetLargestSize() const { return AutoSize ? FontSizeMax : FontSize; }
    void Describe(Fields& fields);
};

/// How a text is painted: its font material. Lengths are fractions of the font size, so one style suits every size.
///
///     Style: {OutlineWidth: 0.12, ShadowOffset: [0, -0.08]}
struct TextStyle {
    /// Multiplies the colour of the component, or of a colour tag.
    Color FaceColor;
    Color OutlineColor{0.29f, 0.173f, 0.102f};
    float OutlineWidth = 0;
    Color ShadowColor{0.16f, 0.09f, 0.05f, 0.45f};
    /// There is no shadow while this is zero.
    Vector2 ShadowOffset;

    void Describe(Fields& fields);
    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
