#include "interactables/kinds/frost/slowed_way_marks.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "map/paths/way_point.h"

namespace Game {

namespace {

constexpr float FadeSeconds = 0.6f;

Vector3 PlaceOf(const WayPoint& point) {
    return point.Object().GetPosition();
}

}  // namespace

void SlowedWayMarks::Describe(Fields& fields) {
    fields("Sprite", Sprite);
    fields("Spacing", Spacing);
    fields("SortingOrder", SortingOrder);
}

void SlowedWayMarks::Show(const WayPoint* start, const std::vector<std::vector<WayPoint*>>& stretches) {
    Clear();
    if (start == nullptr || Spacing <= 0) {
        return;
    }
    for (const std::vector<WayPoint*>& stretch : stretches) {
        const WayPoint* previous = start;
        // Each stretch starts with a mark at the object's own point, so the marked way reads from the object on.
        float walked = Spacing;
        for (const WayPoint* point : stretch) {
            const bool isNew = _laid.insert(std::minmax(previous, point)).second;
            Lay(PlaceOf(*previous), PlaceOf(*point), walked, isNew);
            previous = point;
        }
    }
}

void SlowedWayMarks::Lay(Vector3 from, Vector3 to, float& walked, bool marks) {
    const float length = Distance(from, to);
    float along = Spacing - walked;
    for (; along <= length; along += Spacing) {
        if (marks) {
            Mark(length > 0 ? from + (to - from) * (along / length) : from);
        }
    }
    walked = length - (along - Spacing);
}

void SlowedWayMarks::Mark(Vector3 at) {
    SceneObject* root = Object().GetParent() ? Object().GetParent() : &Object();
    SceneObject& mark = SceneObject::Create("SlowedWayMark", root);
    mark.SetPosition(at);
    auto& renderer = mark.AddComponent<Engine::SpriteRenderer>();
    renderer.Sprite = Sprite;
    renderer.SortingOrder = SortingOrder;
    // Every other mark mirrored, so that the row does not read as a pattern.
    renderer.FlipX = _marks.size() % 2 == 1;
    _marks.push_back(&renderer);
}

void SlowedWayMarks::Hide() {
    for (Engine::SpriteRenderer* mark : _marks) {
        // Each mark owns its fade: the state's object, and this with it, goes inactive as the next state takes over.
        Tweens::Fade(mark, mark, 0, FadeSeconds).OnComplete([mark] { mark->Object().Destroy(); });
    }
    _marks.clear();
    _laid.clear();
}

void SlowedWayMarks::Clear() {
    for (Engine::SpriteRenderer* mark : _marks) {
        mark->Object().Destroy();
    }
    _marks.clear();
    _laid.clear();
}

const ComponentType<SlowedWayMarks> slowedWayMarksType;

}  // namespace Game
