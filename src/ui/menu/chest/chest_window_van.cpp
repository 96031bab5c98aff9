/*
 * Drives the van across its parent with a tween on its local x, while the wheels spin on tweens of
 * their own. Both drives go through MoveTo, whose completion stops the wheels before the caller's
 * callback runs. Call ResetPosition before a new showing, since MoveToCenter starts from wherever
 * the van stands.
 */
#include "ui/menu/chest/chest_window_van.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace Game {

namespace {

/// How far beyond the edge of its parent the van waits, so that no wheel peeks in.
constexpr float OffScreenMargin = 20;
/// Half the van when it has no rectangle to measure.
constexpr float DefaultHalfWidth = 400;
constexpr float PunchScale = 0.025f;
constexpr float PunchSeconds = 0.25f;

}  // namespace

const ComponentType<ChestWindowVan> chestWindowVanType;

void ChestWindowVan::Describe(Fields& fields) {
    fields("MoveDuration", _moveDuration);
    fields("WheelSpinDuration", _wheelSpinDuration);
    fields("MoveEase", _moveEase);
    fields("RewardsTarget", _rewardsTarget);
    fields("Wheels", _wheels);
}

// The distance is counted from local x 0, where MoveToCenter stops. In a parent 1080 wide, a van
// 800 wide gets 540 + 400 + 20 = 960, so it waits at 960 and leaves for -960. Without a parent
// rectangle, the parent's half counts as 0.
Vector3 ChestWindowVan::GetTargetPosition(bool isStart) const {
    const RectTransform* own = Object().GetComponent<RectTransform>();
    const SceneObject* parent = Object().GetParent();
    const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    const float halfVan = own ? own->GetRect().Width() * 0.5f : DefaultHalfWidth;
    const float parentHalf = parentRect ? parentRect->GetRect().Width() * 0.5f : 0;
    const float x = parentHalf + halfVan + OffScreenMargin;
    const Vector3 local = Object().GetLocalPosition();
    return {isStart ? x : -x, local.Y, local.Z};
}

void ChestWindowVan::ResetPosition() {
    // A drive of an earlier showing stops here, so that it cannot carry the van off again.
    Tweens::Kill(&Object());
    // The spins run on the wheel objects and loop forever, so killing the van's tweens does not
    // end them.
    ToggleWheels(false);
    PlaceAtStart();
}

void ChestWindowVan::PlaceAtStart() {
    Object().SetLocalPosition(GetTargetPosition(true));
}

void ChestWindowVan::MoveToCenter(std::function<void()> onComplete) {
    MoveTo(0, std::move(onComplete), false);
}

void ChestWindowVan::MoveToEnd(std::function<void()> onComplete) {
    MoveTo(GetTargetPosition(false).X, std::move(onComplete), true);
}

void ChestWindowVan::MoveTo(float x, std::function<void()> onComplete, bool resetAfter) {
    ToggleWheels(true);
    // An unfinished drive jumps to its end without its callbacks, which would stop the wheels just
    // started above. The earlier caller's onComplete is therefore not called.
    Tweens::Complete(&Object(), TweenCallbacks::Skip);
    TweenSequence sequence = Tweens::Sequence(this);
    sequence.Append(Tweens::LocalMoveX(this, &Object(), x, _moveDuration));
    sequence.SetEase(_moveEase);
    sequence.OnComplete([this, onComplete = std::move(onComplete), resetAfter] {
        ToggleWheels(false);
        // Done before onComplete, so that a callback that starts the next drive is not undone by
        // this placement.
        if (resetAfter) {
            PlaceAtStart();
        }
        if (onComplete) {
            onComplete();
        }
    });
}

void ChestWindowVan::Punch() {
    if (Tweens::IsTweening(&Object())) {
        return;
    }
    Tweens::PunchScale(this, &Object(), PunchScale, PunchSeconds, 10, 1);
}

Vector3 ChestWindowVan::RewardsTargetPosition() const {
    return _rewardsTarget ? _rewardsTarget->Object().GetPosition() : Object().GetPosition();
}

void ChestWindowVan::ToggleWheels(bool rotate) {
    for (RectTransform* wheel : _wheels) {
        // A spin still running is dropped first, so that a second start does not stack two on one
        // wheel. With the default durations, a drive of 1 second turns a wheel by 360 / 1.5 = 240
        // degrees.
        Tweens::Kill(&wheel->Object());
        if (rotate) {
            // Counter-clockwise, as wheels roll when the van drives to the left.
            Tweens::RotateBy(this, &wheel->Object(), 360, _wheelSpinDuration)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::Forever);
        }
    }
}

}  // namespace Game
