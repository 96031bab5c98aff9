/*
 * Places a tutorial arrow beside a rectangle and rocks it to and fro until stopped. Play turns on
 * the drawing for the wanted direction and starts a looping sequence; Stop ends it and turns the
 * drawings off. Play only turns a drawing on, so Stop goes between two plays of different
 * directions.
 */
#include "ui/level/tutorial/arrow_tutorial.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace Game {

const ComponentType<ArrowTutorial> arrowTutorialType;

namespace {

// In map units, scaled by _unit. The two times below add up to a cycle of one second.
constexpr float BobReach = 0.2f;
constexpr float BobOutSeconds = 0.3334f;
constexpr float BobBackSeconds = 0.6666f;

struct Placement {
    Vector3 Offset;
    Vector3 Direction;
};

// The offset follows the proportions of the bounds, not their size: 3 by 4 gives (0.6, 0.8), so
// Down starts 0.8 units below the centre. Bounds of no size give no offset.
Placement PlacementOf(ArrowTutorial::EArrowType kind, Vector2 size) {
    const Vector2 n = size.Length() <= 0.00001f ? Vector2() : size.Normalized();
    switch (kind) {
        case ArrowTutorial::EArrowType::Down:
            return {{0, -n.Y, 0}, {0, -1, 0}};
        case ArrowTutorial::EArrowType::Up:
            return {{0, n.Y, 0}, {0, 1, 0}};
        case ArrowTutorial::EArrowType::Right:
            return {{n.X, 0, 0}, {1, 0, 0}};
        case ArrowTutorial::EArrowType::DownRight:
            return {{n.X, -n.Y, 0}, {1, -1, 0}};
        case ArrowTutorial::EArrowType::UpRight:
            return {{n.X, n.Y, 0}, {1, 1, 0}};
    }
    return {};
}

}  // namespace

void ArrowTutorial::Construct() {
    // Collected before Stop, which loops over them to switch them off.
    _arrows = Object().GetChildren();
    Stop();
    _rect = &RectTransform::Of(Object());
    Object().SetAsLastSibling();
}

void ArrowTutorial::Play(const Rect& bounds, EArrowType kind) {
    const Placement placement = PlacementOf(kind, bounds.Size());
    // Down is -1 and comes first in the list, so adding 1 gives the index: Up, 3, takes child 4.
    const size_t index = static_cast<size_t>(static_cast<int>(kind) + 1);
    if (index < _arrows.size()) {
        _arrows[index]->SetActive(true);
    }
    const Vector2 center = bounds.Center();
    const Vector3 point = Vector3{center.X, center.Y, 0} + placement.Offset * _unit;
    _sequence.Kill();
    Object().SetPosition(point);
    _sequence =
        Tweens::Sequence(this)
            .Append(Tweens::Move(this, &Object(), point + placement.Direction * (BobReach * _unit), BobOutSeconds))
            .Append(Tweens::Move(this, &Object(), point, BobBackSeconds));
    _sequence.SetLoops(Tween::Forever);
    Object().SetActive(true);
}

void ArrowTutorial::Stop() {
    _sequence.Complete();
    _sequence.Kill();
    for (SceneObject* arrow : _arrows) {
        arrow->SetActive(false);
    }
    Object().SetActive(false);
}

}  // namespace Game
