/*
 * Turns anchors into fractions of a rectangle, and margins into JSON and back by way of a Rect
 * whose Min holds left and bottom and whose Max holds right and top.
 */
#include "engine/ui/geometry.h"

#include "engine/ui/codecs.h"

namespace Engine {

Rect SpanOf(Anchor anchor) {
    // Indexed by the value of the enum, so the entries must keep the order in which Anchor
    // declares its names.
    static constexpr Rect Spans[] = {
        {{0, 1}, {0, 1}},       {{0.5f, 1}, {0.5f, 1}},       {{1, 1}, {1, 1}},        // top
        {{0, 0.5f}, {0, 0.5f}}, {{0.5f, 0.5f}, {0.5f, 0.5f}}, {{1, 0.5f}, {1, 0.5f}},  // middle
        {{0, 0}, {0, 0}},       {{0.5f, 0}, {0.5f, 0}},       {{1, 0}, {1, 0}},        // bottom
        {{0, 0}, {1, 1}},                                                              // whole
        {{0, 1}, {1, 1}},       {{0, 0.5f}, {1, 0.5f}},       {{0, 0}, {1, 0}},        // rows
        {{0, 0}, {0, 1}},       {{0.5f, 0}, {0.5f, 1}},       {{1, 0}, {1, 1}},        // columns
    };
    return Spans[static_cast<size_t>(anchor)];
}

void FieldCodec<Margins>::Read(Margins& margins, const Json& json, FieldContext& context) {
    Rect sides;
    if (json.IsArray() && json.Size() == 4) {
        ReadJson(sides, json, context);
    } else {
        ReadJson(sides.Min, json, context);
        // The shorter forms serve both corners: [8, 4] gives 8 at the left and right and 4 at the
        // bottom and top.
        sides.Max = sides.Min;
    }
    margins = {sides.Min.X, sides.Min.Y, sides.Max.X, sides.Max.Y};
}

Json FieldCodec<Margins>::Write(const Margins& margins, FieldContext& context) {
    return ToJson(Rect{margins.LowerLeft(), margins.UpperRight()}, context);
}

}  // namespace Engine
