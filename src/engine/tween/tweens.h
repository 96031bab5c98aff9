#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/base/owner.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_path.h"

namespace Engine {
class SceneObject;
}

/// Changes that play out over time.
///
///     Tweens::Scale(this, Object(), 1.05f, 0.16f).SetEase(Ease::OutBack).OnComplete([this] { Settle(); });
///     Tweens::Value(this, 0, coins, 0.5f, [this](int shown) { ShowCoins(shown); });
///     co_await Tweens::Fade(this, _group, 0, 0.2f);
///
/// Each function takes the owner, the target, where to go and the seconds that it takes. The tween plays by itself, on
/// inactive objects too, from the value that the target has at its first step. It ends silently with its owner, and
/// when its target is destroyed or goes back to its pool. With a null target it only takes its time.
namespace Engine::Tweens {

TweenSequence Sequence(const Owner* owner);
Tween DelayedCall(const Owner* owner, float seconds, Tween::Callback callback);

// By target: the scene object for its position, scale and rotation, and the component for anything else. These reach
// into sequences, where they affect only the target's own tweens.

bool IsTweening(const Owner* target);
void Kill(const Owner* target);
void Complete(const Owner* target, TweenCallbacks callbacks = TweenCallbacks::Run);

// Position, scale and rotation.

Tween Move(const Owner* owner, SceneObject* object, Vector3 to, float seconds);
Tween MoveX(const Owner* owner, SceneObject* object, float to, float seconds);
Tween MoveY(const Owner* owner, SceneObject* object, float to, float seconds);
Tween LocalMove(const Owner* owner, SceneObject* object, Vector3 to, float seconds);
Tween LocalMoveX(const Owner* owner, SceneObject* object, float to, float seconds);
Tween LocalMoveY(const Owner* owner, SceneObject* object, float to, float seconds);
Tween LocalMoveBy(const Owner* owner, SceneObject* object, Vector3 offset, float seconds);

/// From where the object is through the points, at an even speed before easing.
Tween Path(const Owner* owner, SceneObject* object, std::vector<Vector3> points, float seconds,
           PathShape shape = PathShape::CatmullRom);
Tween LocalPath(const Owner* owner, SceneObject* object, std::vector<Vector3> points, float seconds,
                PathShape shape = PathShape::CatmullRom);
/// Hops to a world position.
Tween Jump(const Owner* owner, SceneObject* object, Vector3 to, float height, int jumps, float seconds);

Tween Scale(const Owner* owner, SceneObject* object, Vector3 to, float seconds);
Tween Scale(const Owner* owner, SceneObject* object, float to, float seconds);

/// To a local angle by the shorter way.
Tween Rotate(const Owner* owner, SceneObject* object, float degrees, float seconds);
/// By any angle, whole turns included.
Tween RotateBy(const Owner* owner, SceneObject* object, float degrees, float seconds);

// A punch swings out by the given amount and dies away. `vibrato` is the swings a second, and `elasticity`, from 0 to
// 1, how far it swings back beyond the rest.

Tween PunchPosition(const Owner* owner, SceneObject* object, Vector3 punch, float seconds, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(const Owner* owner, SceneObject* object, float punch, float seconds, int vibrato = 10,
                 float elasticity = 1);
Tween PunchRotation(const Owner* owner, SceneObject* object, float degrees, float seconds, int vibrato = 10,
                    float elasticity = 1);

// A shake jerks to and fro in the plane and fades out. Each jerk strays up to `randomness` degrees from straight back.

Tween ShakePosition(const Owner* owner, SceneObject* object, Vector3 strength, float seconds, int vibrato = 10,
                    float randomness = 90);
Tween ShakeScale(const Owner* owner, SceneObject* object, Vector3 strength, float seconds, int vibrato = 10,
                 float randomness = 90);

// Anything else.

/// Calls `show` with the eased fraction, which some eases take beyond 0 to 1.
Tween Progress(const Owner* owner, float seconds, std::function<void(float)> show);

/// The value at a fraction of the way: rounded for integers, and exactly `to` at the end.
template <class T>
T Blend(const T& from, const T& to, float fraction) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(from + std::llround((static_cast<double>(to) - static_cast<double>(from)) * fraction));
    } else {
        return fraction == 1 ? to : LerpUnclamped(from, to, fraction);
    }
}

/// Hands `set` a number, a vector or a colour on its way between two values.
template <class T, class Setter>
Tween Value(const Owner* owner, std::type_identity_t<T> from, T to, float seconds, Setter set) {
    return Progress(owner, seconds, [=](float fraction) mutable { set(Blend(from, to, fraction)); });
}

/// Animates what a getter and a setter of the target stand for; they are member functions or take the target first.
template <class Target, class Getter, class Setter, class T>
Tween Property(const Owner* owner, Target* target, Getter get, Setter set, T to, float seconds) {
    if (!target) {
        return DelayedCall(owner, seconds, {});
    }
    const auto show = [=, from = std::optional<T>()](float fraction) mutable {
        if (!from) {
            from = std::invoke(get, target);
        }
        std::invoke(set, target, Blend(*from, to, fraction));
    };
    return Progress(owner, seconds, show).SetTarget(target);
}

/// For a target with `GetAlpha` and `SetAlpha`, or else with `GetColor` and `SetColor`.
template <class Target>
Tween Fade(const Owner* owner, Target* target, float to, float seconds) {
    if constexpr (requires { target->SetAlpha(target->GetAlpha()); }) {
        return Property(owner, target, &Target::GetAlpha, &Target::SetAlpha, to, seconds);
    } else {
        const auto get = [](Target* faded) { return faded->GetColor().A; };
        const auto set = [](Target* faded, float alpha) { faded->SetColor(faded->GetColor().WithAlpha(alpha)); };
        return Property(owner, target, get, set, to, seconds);
    }
}

template <class Target>
Tween Tint(const Owner* owner, Target* target, Color to, float seconds) {
    return Property(owner, target, &Target::GetColor, &Target::SetColor, to, seconds);
}

template <class Target>
Tween Fill(const Owner* owner, Target* target, float to, float seconds) {
    return Property(owner, target, &Target::GetFillAmount, &Target::SetFillAmount, to, seconds);
}

template <class Target>
Tween Size(const Owner* owner, Target* target, Vector2 to, float seconds) {
    return Property(owner, target, &Target::GetSizeDelta, &Target::SetSizeDelta, to, seconds);
}

template <class Target>
Tween AnchoredMove(const Owner* owner, Target* target, Vector2 to, float seconds) {
    return Property(owner, target, &Target::GetAnchoredPosition, &Target::SetAnchoredPosition, to, seconds);
}

template <class Target>
Tween Volume(const Owner* owner, Target* target, float to, float seconds) {
    return Property(owner, target, &Target::GetVolume, &Target::SetVolume, to, seconds);
}

}  // namespace Engine::Tweens
