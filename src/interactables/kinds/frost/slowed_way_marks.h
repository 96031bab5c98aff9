#pragma once

#include <set>
#include <utility>

#include "core/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class WayPoint;

/// Shows on the road where a slowing object makes the workers crawl: a mark every `Spacing` along each slowed stretch,
/// from the object's own way point to the stretch's end, laid under the walkers. The marks stay with the object, under
/// its root, whichever of its states is current, and fade once the slowing ends.
///
///     Drift: {WorkerSpeedChangeState: {...}, SlowedWayMarks: {Sprite: objects/frost/snowdrift/deep}}
class SlowedWayMarks final : public Component {
public:
    Asset<Sprite> Sprite;
    /// World units between two marks.
    float Spacing = 0.8f;
    /// Above the painted road, below the map's objects and workers.
    int SortingOrder = -9;

    void Describe(Fields& fields) override;

    /// Marks the stretches anew, each walked from `start`; a stretch of way that two of them share is marked once.
    void Show(const WayPoint* start, const std::vector<std::vector<WayPoint*>>& stretches);
    void Hide();

private:
    using Segment = std::pair<const WayPoint*, const WayPoint*>;

    /// Lays marks along one segment, unless another stretch has; `walked` carries the distance since the last mark
    /// into the next segment either way, so that the marks keep their spacing past a shared part.
    void Lay(Vector3 from, Vector3 to, float& walked, bool marks);
    void Mark(Vector3 at);
    void Clear();

    std::vector<Engine::SpriteRenderer*> _marks;
    std::set<Segment> _laid;
};

}  // namespace Game
