/*
 * Picks a parking spot for a van by testing the ground it and its goods would cover. Choose tries
 * the configured spots in order, then Search scans a grid around the home, and the first
 * configured spot is the last resort. Both stages go through IsFree, which relies on Cover to turn
 * a spot into world rectangles. The caller's `taken` function supplies the knowledge of other
 * objects.
 */
#include "interactables/kinds/van/van_parking.h"

#include <algorithm>
#include <limits>

#include "engine/data/fields.h"
#include "engine/math/codecs.h"

namespace Game {

namespace {

/// How much ground one collectable of the row covers.
constexpr Vector2 GoodsSize{0.8f, 0.8f};
/// How far from the home, in world units either way, and how finely, a free place is looked for.
constexpr float SearchReach = 7;
constexpr float SearchStep = 0.5f;

// Shared edges count as inside, so a van may stand flush with the border of the area.
bool IsWithin(const Rect& inner, const Rect& outer) {
    return inner.Min.X >= outer.Min.X && inner.Min.Y >= outer.Min.Y && inner.Max.X <= outer.Max.X &&
           inner.Max.Y <= outer.Max.Y;
}

}  // namespace

void VanParkingSpot::Describe(Fields& fields) {
    fields("Offset", Offset);
    fields("Mirrored", Mirrored);
}

VanGround VanParkingSettings::Cover(const VanParkingSpot& spot, Vector2 state, Vector2 scale, Vector2 row,
                                    int goods) const {
    const float side = spot.Mirrored ? -1.0f : 1.0f;
    const Vector2 van = state + spot.Offset * scale;
    // Turning the van round negates the x bounds and swaps them, which keeps left below right: a
    // footprint from -1 to 3 becomes -3 to 1.
    const float left = spot.Mirrored ? -Footprint.Max.X : Footprint.Min.X;
    const float right = spot.Mirrored ? -Footprint.Min.X : Footprint.Max.X;
    const Vector2 first = van + Vector2{row.X * side, row.Y};
    // Goods lie one world unit apart whatever the home's scale. Three goods starting at x 2 end at
    // x 4; mirrored from -2 they end at -4. A count of 0 is treated as 1, so the row still covers
    // one place.
    const Vector2 last = first + Vector2{side * static_cast<float>(std::max(goods - 1, 0)), 0};
    // The footprint is scaled, the goods are not. Both corners of the last collectable are
    // included, so the rectangle comes out right whichever way the row runs.
    return {.Van = Rect{van + Vector2{left, Footprint.Min.Y} * scale, van + Vector2{right, Footprint.Max.Y} * scale},
            .Goods = Rect::Around(first, GoodsSize).Including(last - GoodsSize / 2).Including(last + GoodsSize / 2)};
}

bool VanParkingSettings::IsFree(const VanParkingSpot& spot, Vector2 state, Vector2 scale, Vector2 row, int goods,
                                const std::function<float(const Rect&)>& taken) const {
    const VanGround ground = Cover(spot, state, scale, row, goods);
    // Both rectangles must pass both tests; the bounds are checked first, so `taken` is not called
    // for ground outside the area.
    return IsWithin(ground.Van, Area) && IsWithin(ground.Goods, Area) && taken(ground.Van) <= 0 &&
           taken(ground.Goods) <= 0;
}

std::optional<VanParkingSpot> VanParkingSettings::Search(Vector2 state, Vector2 scale, Vector2 row, int goods,
                                                         const Rect& home,
                                                         const std::function<float(const Rect&)>& taken) const {
    std::optional<VanParkingSpot> best;
    float nearest = std::numeric_limits<float>::max();
    const Vector2 centre = home.Center();
    // From -7 to 7 by halves gives 29 positions on each axis, 841 candidates. Halves are exact in
    // floating point, so the far edge is reached.
    for (float x = -SearchReach; x <= SearchReach; x += SearchStep) {
        for (float y = -SearchReach; y <= SearchReach; y += SearchStep) {
            const Vector2 van = centre + Vector2{x, y};
            const Vector2 offset = van - state;
            // Dividing by the scale undoes the multiplication in Cover, so both components of the
            // scale must be non-zero. An offset of 3 world units at scale 1.5 is stored as 2. A
            // van straight above or below the centre is not mirrored.
            const VanParkingSpot spot{.Offset = {offset.X / scale.X, offset.Y / scale.Y}, .Mirrored = van.X > centre.X};
            const VanGround ground = Cover(spot, state, scale, row, goods);
            const float distance = Distance(van, centre);
            // The strict comparison keeps the first of equally near places, the one with the
            // smaller x, then the smaller y. It also spares farther candidates the overlap tests
            // and the calls to `taken`.
            if (distance < nearest && !ground.Van.Overlaps(home) && !ground.Goods.Overlaps(home) &&
                IsFree(spot, state, scale, row, goods, taken)) {
                nearest = distance;
                best = spot;
            }
        }
    }
    return best;
}

VanParkingSpot VanParkingSettings::Choose(Vector2 state, Vector2 scale, Vector2 row, int goods, const Rect& home,
                                          const std::function<float(const Rect&)>& taken) const {
    // Configured spots are not tested against `home` here; that rectangle matters to the search
    // alone.
    for (const VanParkingSpot& spot : Spots) {
        if (IsFree(spot, state, scale, row, goods, taken)) {
            return spot;
        }
    }
    if (const std::optional<VanParkingSpot> found = Search(state, scale, row, goods, home, taken)) {
        return *found;
    }
    // With no spots configured the van gets a zero offset and stands at its state's own position,
    // not mirrored.
    return Spots.empty() ? VanParkingSpot{} : Spots.front();
}

void VanParkingSettings::Describe(Fields& fields) {
    fields("Spots", Spots);
    fields("Footprint", Footprint);
    fields("Area", Area);
}

}  // namespace Game
