#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/fields.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace Engine {

/// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);
/// "#rrggbb", followed by the alpha unless the colour is opaque.
std::string ToHex(Color color);

/// [x, y], or one number for both.
template <>
struct FieldCodec<Vector2> {
    static void Read(Vector2& vector, const Json& json, FieldContext& context);
    static Json Write(Vector2 vector, FieldContext& context);
};

/// [x, y, z], one number for all three, or [x, y], which leaves Z as it is.
template <>
struct FieldCodec<Vector3> {
    static void Read(Vector3& vector, const Json& json, FieldContext& context);
    static Json Write(Vector3 vector, FieldContext& context);
};

/// [left, bottom, right, top].
template <>
struct FieldCodec<Rect> {
    static void Read(Rect& rect, const Json& json, FieldContext& context);
    static Json Write(const Rect& rect, FieldContext& context);
};

/// "#rrggbb[aa]", or [r, g, b] or [r, g, b, a] from 0 to 1.
template <>
struct FieldCodec<Color> {
    static void Read(Color& color, const Json& json, FieldContext& context);
    static Json Write(Color color, FieldContext& context);
};

}  // namespace Engine
