/*
 * Animates the position, scale and rotation of scene objects. A public function picks a `Channel`,
 * the property, and a motion, which maps the start value and the eased fraction to a new value;
 * `Drive` joins the two into a node started on the `Tweener`. The start value is read at the first
 * step and not at the call, so a tween that waits in a delay or a sequence sets out from wherever
 * the object is by then. Punches and shakes go through `Swing`, which fixes its turning points at
 * the call and brings the object back to its start.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/runtime/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweener.h"
#include "engine/tween/tweens.h"

namespace Engine::Tweens {

namespace {

/// One property of a scene object.
template <class T>
struct Channel {
    T (*Get)(const SceneObject&);
    void (*Set)(SceneObject&, T);
};

constexpr Channel<Vector3> WorldPosition{[](const SceneObject& object) { return object.GetPosition(); },
                                         [](SceneObject& object, Vector3 value) { object.SetPosition(value); }};
constexpr Channel<Vector3> LocalPosition{[](const SceneObject& object) { return object.GetLocalPosition(); },
                                         [](SceneObject& object, Vector3 value) { object.SetLocalPosition(value); }};
constexpr Channel<Vector3> LocalScale{[](const SceneObject& object) { return object.GetLocalScale(); },
                                      [](SceneObject& object, Vector3 value) { object.SetLocalScale(value); }};
constexpr Channel<float> LocalRotation{[](const SceneObject& object) { return object.GetLocalRotation(); },
                                       [](SceneObject& object, float value) { object.SetLocalRotation(value); }};

/// A tween that ends where it began, and returns there when it is killed, so that repeats never add up.
class SwingNode final : public FunctionNode {
public:
    using FunctionNode::FunctionNode;

    void Kill() override {
        // This has to come before the base `Kill`, which drops the owner and so makes `IsAlive`
        // false. Fraction 1 shows the last offset, which is rest. A swing killed during its delay
        // has not moved the object, so nothing is written.
        if (IsAlive() && IsUnderWay()) {
            Show(1, TweenCallbacks::Skip);
        }
        FunctionNode::Kill();
    }
};

/// Sets the property to `motion(start, fraction)`, where `start` is its value at the first step.
template <class Node = FunctionNode, class T, class Motion>
Tween Drive(const Owner* owner, SceneObject* object, Channel<T> channel, float seconds, Motion motion) {
    // A null object still yields a tween, a delayed call of the same length, so that settings and
    // sequences built on it go on working.
    if (!object) {
        return DelayedCall(owner, seconds, {});
    }
    // The closure holds a bare pointer. `SetTarget` below ties the node to the object's lifetime,
    // and a node whose target is gone is no longer shown.
    auto show = [object, channel, motion = std::move(motion), start = std::optional<T>()](float fraction) mutable {
        if (!start) {
            start = channel.Get(*object);
        }
        channel.Set(*object, motion(*start, fraction));
    };
    const Tween tween(Runtime::Get<Tweener>().Start<Node>(owner, seconds, std::move(show)));
    // This ease is only a default: a later `SetEase` on the returned handle replaces it.
    return tween.SetEase(Ease::OutQuad).SetTarget(object);
}

auto Towards(Vector3 to) {
    return [to](Vector3 start, float fraction) { return Blend(start, to, fraction); };
}

template <class T>
auto ByOffset(T offset) {
    return [offset](T start, float fraction) { return start + offset * fraction; };
}

/// Leaves the other axes to whatever else moves the object.
Tween DriveAxis(const Owner* owner, SceneObject* object, Channel<Vector3> channel, float Vector3::* axis, float to,
                float seconds) {
    return Drive(owner, object, channel, seconds, [=](Vector3 start, float fraction) {
        // Only the moved axis comes from `start`. The rest is read anew at each step, so a `MoveX`
        // and a `MoveY` can run on one object together.
        Vector3 position = channel.Get(*object);
        position.*axis = Blend(start.*axis, to, fraction);
        return position;
    });
}

auto Through(std::vector<Vector3> points, PathShape shape) {
    return
        [points = std::move(points), shape, path = std::optional<TweenPath>()](Vector3 start, float fraction) mutable {
            // The path can't be built sooner, because its first point is the start value. Later
            // steps reuse it.
            if (!path) {
                points.insert(points.begin(), start);
                path.emplace(std::move(points), shape);
            }
            return path->GetPoint(fraction);
        };
}

/// Swings from rest through turning points and back to rest. `turn(index, vigour)` gives each point's offset, with a
/// vigour that falls from 1.
template <class T, class Turn>
Tween Swing(const Owner* owner, SceneObject* object, Channel<T> channel, float seconds, int vibrato, Turn turn) {
    // `vibrato` counts swings per second, and two is the least that has a turning point between
    // rest and rest. A vibrato of 10 over 0.5 seconds gives 5 swings and 6 offsets: the first and
    // last stay at rest, and the four between get vigours of 1, 0.8, 0.6 and 0.4. The turns are
    // drawn here, once, so a looping shake repeats the same pattern.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    std::vector<T> offsets(swings + 1);
    for (int index = 0; index + 1 < swings; ++index) {
        offsets[index + 1] = turn(index, 1 - static_cast<float>(index) / static_cast<float>(swings));
    }
    auto motion = [offsets = std::move(offsets), swings](T start, float fraction) {
        const float place = Clamp01(fraction) * static_cast<float>(swings);
        // With 5 swings, fraction 0.5 is place 2.5: swing 2, half over, which `OutQuad` eases to
        // 0.75 of the way from offset 2 to offset 3. At fraction 1 the place is 5, and the limit
        // keeps it at the end of swing 4 instead of reading past the last offset.
        const int swing = std::min(static_cast<int>(place), swings - 1);
        const float eased = Evaluate(Ease::OutQuad, place - static_cast<float>(swing));
        return start + Blend(offsets[swing], offsets[swing + 1], eased);
    };
    // Each swing is eased by itself, so the whole must run evenly or the early swings would be
    // rushed.
    return Drive<SwingNode>(owner, object, channel, seconds, std::move(motion)).SetEase(Ease::Linear);
}

template <class T>
auto PunchTurns(T punch, float elasticity) {
    // Even turns go out along the punch and odd ones to the other side, scaled by the elasticity.
    // A punch of 10 with elasticity 0.5 and 5 swings turns at 10, -4, 6 and -2; with elasticity 0
    // the odd turns only come back to the start.
    return [=](int index, float vigour) { return punch * vigour * (index % 2 == 0 ? 1 : -Clamp01(elasticity)); };
}

auto ShakeTurns(Vector3 strength, float randomness) {
    // Starting along the strength keeps a shake on one axis from missing that axis.
    const float along = std::atan2(strength.Y, strength.X);
    // Adding half a turn per index throws each point to the side opposite the last, and
    // `randomness` strays from that by up to so many degrees either way. At 0 the points alternate
    // between two opposite directions.
    return [=](int index, float vigour) {
        const float angle =
            along + static_cast<float>(index) * Pi + Random::Range(-randomness, randomness) * DegreesToRadians;
        return Vector3(std::cos(angle) * strength.X, std::sin(angle) * strength.Y) * vigour;
    };
}

}  // namespace

Tween Move(const Owner* owner, SceneObject* object, Vector3 to, float seconds) {
    return Drive(owner, object, WorldPosition, seconds, Towards(to));
}

Tween MoveX(const Owner* owner, SceneObject* object, float to, float seconds) {
    return DriveAxis(owner, object, WorldPosition, &Vector3::X, to, seconds);
}

Tween MoveY(const Owner* owner, SceneObject* object, float to, float seconds) {
    return DriveAxis(owner, object, WorldPosition, &Vector3::Y, to, seconds);
}

Tween LocalMove(const Owner* owner, SceneObject* object, Vector3 to, float seconds) {
    return Drive(owner, object, LocalPosition, seconds, Towards(to));
}

Tween LocalMoveX(const Owner* owner, SceneObject* object, float to, float seconds) {
    return DriveAxis(owner, object, LocalPosition, &Vector3::X, to, seconds);
}

Tween LocalMoveY(const Owner* owner, SceneObject* object, float to, float seconds) {
    return DriveAxis(owner, object, LocalPosition, &Vector3::Y, to, seconds);
}

Tween LocalMoveBy(const Owner* owner, SceneObject* object, Vector3 offset, float seconds) {
    return Drive(owner, object, LocalPosition, seconds, ByOffset(offset));
}

Tween Path(const Owner* owner, SceneObject* object, std::vector<Vector3> points, float seconds, PathShape shape) {
    return Drive(owner, object, WorldPosition, seconds, Through(std::move(points), shape));
}

Tween LocalPath(const Owner* owner, SceneObject* object, std::vector<Vector3> points, float seconds, PathShape shape) {
    return Drive(owner, object, LocalPosition, seconds, Through(std::move(points), shape));
}

Tween Jump(const Owner* owner, SceneObject* object, Vector3 to, float height, int jumps, float seconds) {
    const auto motion = [=](Vector3 start, float fraction) {
        // The height is a parabola that is 0 at both ends of a hop and `height` in its middle.
        // With 2 jumps, fraction 0.25 is the top of the first hop and 0.5 is the landing between
        // them. A count below 1 is taken as one jump.
        const float hop = Repeat(fraction * static_cast<float>(std::max(jumps, 1)), 1);
        return Blend(start, to, fraction) + Vector3(0, height * 4 * hop * (1 - hop));
    };
    return Drive(owner, object, WorldPosition, seconds, motion).SetEase(Ease::Linear);
}

Tween Scale(const Owner* owner, SceneObject* object, Vector3 to, float seconds) {
    return Drive(owner, object, LocalScale, seconds, Towards(to));
}

Tween Scale(const Owner* owner, SceneObject* object, float to, float seconds) {
    return Scale(owner, object, Vector3::Uniform(to), seconds);
}

Tween Rotate(const Owner* owner, SceneObject* object, float degrees, float seconds) {
    return Drive(owner, object, LocalRotation, seconds, [degrees](float start, float fraction) {
        // Shifts the start by whole turns to take the shorter way round. From 350 to 10 the
        // remainder of -340 is 20, so the blend runs from -10 to 10 and not back through 340
        // degrees.
        return Blend(degrees - std::remainder(degrees - start, 360.0f), degrees, fraction);
    });
}

Tween RotateBy(const Owner* owner, SceneObject* object, float degrees, float seconds) {
    // Unlike `Rotate` this doesn't wrap, so 720 makes two full turns.
    return Drive(owner, object, LocalRotation, seconds, ByOffset(degrees));
}

Tween PunchPosition(const Owner* owner, SceneObject* object, Vector3 punch, float seconds, int vibrato,
                    float elasticity) {
    return Swing(owner, object, LocalPosition, seconds, vibrato, PunchTurns(punch, elasticity));
}

Tween PunchScale(const Owner* owner, SceneObject* object, float punch, float seconds, int vibrato, float elasticity) {
    return Swing(owner, object, LocalScale, seconds, vibrato, PunchTurns(Vector3::Uniform(punch), elasticity));
}

Tween PunchRotation(const Owner* owner, SceneObject* object, float degrees, float seconds, int vibrato,
                    float elasticity) {
    return Swing(owner, object, LocalRotation, seconds, vibrato, PunchTurns(degrees, elasticity));
}

Tween ShakePosition(const Owner* owner, SceneObject* object, Vector3 strength, float seconds, int vibrato,
                    float randomness) {
    return Swing(owner, object, LocalPosition, seconds, vibrato, ShakeTurns(strength, randomness));
}

Tween ShakeScale(const Owner* owner, SceneObject* object, Vector3 strength, float seconds, int vibrato,
                 float randomness) {
    return Swing(owner, object, LocalScale, seconds, vibrato, ShakeTurns(strength, randomness));
}

}  // namespace Engine::Tweens
