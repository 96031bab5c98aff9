#pragma once

#include "core/prelude.h"
#include "engine/graphics/renderer.h"

namespace Engine {
class Texture;
struct Vertex;
}  // namespace Engine

namespace Game {

/// One road's smooth centre line, in the road object's space.
struct RoadLine {
    std::vector<Vector2> Points;
    /// Whether an end is rounded off; one that runs into another road is not.
    bool StartCap = true;
    bool EndCap = true;

    void Describe(Fields& fields);
};

/// The roads of a level, painted on the ground as strips along their centre lines. Every rim is drawn before any
/// surface, so that where roads meet their surfaces run into each other without a seam.
///
///     PaintedRoad: {Surface: ground/road, Rim: ground/road_rim, Width: 1.4, SurfaceWidth: 1.1}
class PaintedRoad final : public Renderer {
public:
    /// The sandy surface, drawn across `SurfaceWidth`: its picture runs along the road and repeats every `TileLength`.
    Asset<Sprite> Surface;
    /// The darker rim with its soft outer edge, drawn across `Width`.
    Asset<Sprite> Rim;
    /// Round pictures for the ends of a road, of the same widths.
    Asset<Sprite> SurfaceCap;
    Asset<Sprite> RimCap;
    float Width = 1.4f;
    float SurfaceWidth = 1.1f;
    float TileLength = 2;
    /// Filled by the bake from the level's roads.
    std::vector<RoadLine> Lines;

    void Describe(Fields& fields) override;
    Rect GetLocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    void DrawStrip(DrawList& list, const Sprite& sprite, const RoadLine& line, float width) const;
    void DrawCaps(DrawList& list, const Sprite* cap, const RoadLine& line, float width) const;
};

}  // namespace Game
