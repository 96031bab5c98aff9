#include "level/authoring/painted_road.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/data/fields.h"
#include "engine/graphics/batching/vertex.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"
#include "engine/math/codecs.h"
#include "engine/scene/component_type.h"

namespace Game {

namespace {

/// The unit normal on the left of the line at a point: the mean of the two segments' normals, so strips bend smoothly.
Vector2 NormalAt(const std::vector<Vector2>& points, size_t index) {
    const Vector2 before = points[index == 0 ? 0 : index - 1];
    const Vector2 after = points[std::min(index + 1, points.size() - 1)];
    const Vector2 along = (after - before).Normalized();
    return {-along.Y, along.X};
}

/// Where a sprite's texture lies, with the fractions of its frame that the atlas holds.
struct TextureSpan {
    const Texture* Atlas = nullptr;
    Rect Content;
    Rect Uv;

    Vector2 UvAt(float along, float across) const {
        const float u = (along - Content.Min.X) / Content.Width();
        const float v = (across - Content.Min.Y) / Content.Height();
        return Uv.Min + (Uv.Max - Uv.Min) * Vector2{std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f)};
    }
};

/// A stretch of strip between two centre points, with their normals, their places along the picture's length and their
/// colours.
void AddPiece(DrawList& list, const TextureSpan& span, std::array<Vector2, 2> centre, std::array<Vector2, 2> normal,
              std::array<float, 2> tile, float width, std::array<Color, 2> tint) {
    // Across the strip, only the part of the frame that the atlas holds is drawn.
    const float right = width * (span.Content.Min.Y - 0.5f);
    const float left = width * (span.Content.Max.Y - 0.5f);
    const std::array vertices{
        Vertex{centre[0] + normal[0] * right, span.UvAt(tile[0], span.Content.Min.Y), tint[0]},
        Vertex{centre[0] + normal[0] * left, span.UvAt(tile[0], span.Content.Max.Y), tint[0]},
        Vertex{centre[1] + normal[1] * right, span.UvAt(tile[1], span.Content.Min.Y), tint[1]},
        Vertex{centre[1] + normal[1] * left, span.UvAt(tile[1], span.Content.Max.Y), tint[1]},
    };
    constexpr std::array<std::uint16_t, 6> Indices{0, 1, 2, 1, 3, 2};
    list.AddTriangles(span.Atlas, vertices, Indices);
}

float LengthOf(const std::vector<Vector2>& points) {
    float length = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        length += (points[i + 1] - points[i]).Length();
    }
    return length;
}

}  // namespace

void RoadLine::Describe(Fields& fields) {
    fields("Points", Points);
    fields("StartCap", StartCap);
    fields("EndCap", EndCap);
}

void PaintedRoad::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("Surface", Surface);
    fields("Rim", Rim);
    fields("SurfaceCap", SurfaceCap);
    fields("RimCap", RimCap);
    fields("Width", Width);
    fields("SurfaceWidth", SurfaceWidth);
    fields("TileLength", TileLength);
    fields("Lines", Lines);
}

Rect PaintedRoad::GetLocalBounds() const {
    bool isEmpty = true;
    Rect bounds;
    for (const RoadLine& line : Lines) {
        for (const Vector2 point : line.Points) {
            bounds = isEmpty ? Rect{point, point} : bounds.Including(point);
            isEmpty = false;
        }
    }
    const Vector2 margin{Width / 2, Width / 2};
    return isEmpty ? Rect{} : Rect{bounds.Min - margin, bounds.Max + margin};
}

void PaintedRoad::Draw(DrawList& list) {
    for (const auto& [sprite, cap, width] :
         {std::tuple{Rim.Get(), RimCap.Get(), Width}, std::tuple{Surface.Get(), SurfaceCap.Get(), SurfaceWidth}}) {
        for (const RoadLine& line : Lines) {
            DrawCaps(list, cap, line, width);
            if (sprite) {
                DrawStrip(list, *sprite, line, width);
            }
        }
    }
}

void PaintedRoad::DrawStrip(DrawList& list, const Sprite& sprite, const RoadLine& line, float width) const {
    const TextureSpan span{sprite.Atlas.Get(), sprite.Content, sprite.Uv};
    const float tileLength = std::max(TileLength, 0.01f);
    // An end that runs into another road fades out over the other's half width, so that the two surfaces blend.
    const float total = LengthOf(line.Points);
    const float fade = std::max(width / 2, 0.01f);
    const auto tintAt = [&](float along) {
        const float fromStart = line.StartCap ? 1 : std::clamp(along / fade, 0.0f, 1.0f);
        const float fromEnd = line.EndCap ? 1 : std::clamp((total - along) / fade, 0.0f, 1.0f);
        return GetColor().WithAlpha(GetColor().A * std::min(fromStart, fromEnd));
    };
    float travelled = 0;
    for (size_t i = 0; i + 1 < line.Points.size(); ++i) {
        const Vector2 start = line.Points[i];
        const Vector2 end = line.Points[i + 1];
        const Vector2 startNormal = NormalAt(line.Points, i);
        const Vector2 endNormal = NormalAt(line.Points, i + 1);
        const float length = (end - start).Length();
        // The picture repeats along the road, so a segment is cut where one repetition ends.
        float done = 0;
        while (done < length) {
            const float inTile = std::fmod(travelled + done, tileLength);
            // Never a step too small to move on.
            const float piece = std::max(std::min(length - done, tileLength - inTile), 1e-3f);
            const float from = done / length;
            const float to = std::min((done + piece) / length, 1.0f);
            AddPiece(list, span, {start + (end - start) * from, start + (end - start) * to},
                     {(startNormal * (1 - from) + endNormal * from).Normalized(),
                      (startNormal * (1 - to) + endNormal * to).Normalized()},
                     {inTile / tileLength, (inTile + piece) / tileLength}, width,
                     {tintAt(travelled + done), tintAt(travelled + std::min(done + piece, length))});
            done += piece;
        }
        travelled += length;
    }
}

void PaintedRoad::DrawCaps(DrawList& list, const Sprite* cap, const RoadLine& line, float width) const {
    if (cap == nullptr || line.Points.empty()) {
        return;
    }
    if (line.StartCap) {
        list.AddSprite(*cap, Rect::Around(line.Points.front(), {width, width}), GetColor());
    }
    if (line.EndCap) {
        list.AddSprite(*cap, Rect::Around(line.Points.back(), {width, width}), GetColor());
    }
}

const ComponentType<PaintedRoad> paintedRoadType;

}  // namespace Game
