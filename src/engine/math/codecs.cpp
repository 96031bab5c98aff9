/*
 * Converts vectors, rectangles and colours to and from JSON. Each `Read` checks the shape before
 * it assigns, so a value of the wrong shape is reported and the target is not assigned. Colours go
 * through `ParseColor` and `ToHex`, which also decide how a colour is written.
 */
#include "engine/math/codecs.h"

#include <algorithm>
#include <charconv>

#include "engine/data/format.h"

namespace Engine {

namespace {

bool HoldsNumbers(const Json& json, size_t minCount, size_t maxCount) {
    return json.IsArray() && json.Size() >= minCount && json.Size() <= maxCount &&
           std::ranges::all_of(json.Items(), &Json::IsNumber);
}

long ChannelByte(float channel) {
    // Rounds to the nearest byte: 0.5 gives 127.5 and so 128.
    return std::lround(Clamp01(channel) * 255);
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    std::string digits;
    for (const char digit : text.substr(1)) {
        // The size counts the '#', so up to four digits are doubled: "#f80" becomes "ff8800", and
        // then "ff8800ff" with the alpha added below.
        digits.append(text.size() <= 5 ? 2 : 1, digit);
    }
    if (digits.size() == 6) {
        digits += "ff";
    }
    uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no hex digit, so `end` is reached only if all
    // eight are. Other lengths, such as five digits, fail here as well.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // Red is in the highest byte: for "ff8800ff", a shift of 16 gives green as 136 / 255, about
    // 0.53.
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 255) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string ToHex(Color color) {
    return Format(color.A < 1 ? "#{:x2}{:x2}{:x2}{:x2}" : "#{:x2}{:x2}{:x2}", ChannelByte(color.R),
                  ChannelByte(color.G), ChannelByte(color.B), ChannelByte(color.A));
}

void FieldCodec<Vector2>::Read(Vector2& vector, const Json& json, FieldContext& context) {
    if (json.IsNumber()) {
        vector = {json.AsFloat(), json.AsFloat()};
    } else if (HoldsNumbers(json, 2, 2)) {
        vector = {json[0].AsFloat(), json[1].AsFloat()};
    } else if (!json.IsNull()) {
        // Null comes past this without an error and leaves the vector as it was.
        context.FailExpecting("[x, y]", json);
    }
}

Json FieldCodec<Vector2>::Write(Vector2 vector, FieldContext&) {
    return Json::Array({vector.X, vector.Y});
}

void FieldCodec<Vector3>::Read(Vector3& vector, const Json& json, FieldContext& context) {
    if (json.IsNumber()) {
        vector = Vector3::Uniform(json.AsFloat());
    } else if (HoldsNumbers(json, 2, 3)) {
        vector = {json[0].AsFloat(), json[1].AsFloat(), json[2].AsFloat(vector.Z)};
    } else if (!json.IsNull()) {
        context.FailExpecting("[x, y] or [x, y, z]", json);
    }
}

Json FieldCodec<Vector3>::Write(Vector3 vector, FieldContext&) {
    return Json::Array({vector.X, vector.Y, vector.Z});
}

void FieldCodec<Rect>::Read(Rect& rect, const Json& json, FieldContext& context) {
    if (HoldsNumbers(json, 4, 4)) {
        rect = {{json[0].AsFloat(), json[1].AsFloat()}, {json[2].AsFloat(), json[3].AsFloat()}};
    } else if (!json.IsNull()) {
        context.FailExpecting("[left, bottom, right, top]", json);
    }
}

Json FieldCodec<Rect>::Write(const Rect& rect, FieldContext&) {
    return Json::Array({rect.Min.X, rect.Min.Y, rect.Max.X, rect.Max.Y});
}

void FieldCodec<Color>::Read(Color& color, const Json& json, FieldContext& context) {
    if (const std::optional<Color> parsed = ParseColor(json.AsString())) {
        color = *parsed;
    } else if (HoldsNumbers(json, 3, 4)) {
        // Taken as given, without clamping; a missing alpha is 1.
        color = {json[0].AsFloat(), json[1].AsFloat(), json[2].AsFloat(), json[3].AsFloat(1)};
    } else {
        // Null is refused too: in YAML it is what an unquoted #rrggbb leaves behind.
        context.FailExpecting("\"#rrggbb\" in quotes, or [r, g, b, a]", json);
    }
}

Json FieldCodec<Color>::Write(Color color, FieldContext&) {
    const std::string hex = ToHex(color);
    // Hex is used only if it reads back exactly. A channel of 0.5 would return as 128 / 255, and
    // one of 2 as 1, so such colours are written as numbers.
    return ParseColor(hex) == color ? Json(hex) : Json::Array({color.R, color.G, color.B, color.A});
}

}  // namespace Engine
