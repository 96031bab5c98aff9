#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/events/pointer_handlers.h"

namespace Engine {
class RectTransform;
}

namespace Game {

enum class UIButtonAnimationType { None, Scale, Move, Squeeze };

/// Makes whatever is pressed give way under the finger: it shrinks, shifts or squeezes its rectangle, and comes back
/// when the finger lifts. It moves whether or not the button takes the click.
///
///     UIButtonAnimation: {AnimationType: Scale, Scale: 0.92, DownEase: OutQuad, UpEase: OutBack}
///     UIButtonAnimation: {AnimationType: Move, MoveOffset: [0, -4, 0]}
///     UIButtonAnimation: {AnimationType: Squeeze, SqueezeOffsetLeftBottom: [4, 0], SqueezeOffsetRightTop: [-4, -6]}
class UIButtonAnimation final : public Component, public IPointerPressHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { DoAnimation(true); }
    void OnPointerUp(const PointerEvent& /*event*/) override { DoAnimation(false); }

    void Initialize();
    void DoAnimation(bool isPressed);
    void ResetState();
    /// Moves both edges of the rectangle together.
    Tween SqueezeTo(Vector2 offsetMin, Vector2 offsetMax);

    Engine::RectTransform* _targetTransform = nullptr;
    UIButtonAnimationType _animationType = UIButtonAnimationType::None;
    Ease _downEase = Ease::Linear;
    Ease _upEase = Ease::Linear;
    float _duration = 0.1f;
    float _scale = 0.95f;
    Vector3 _moveOffset;
    Vector2 _squeezeOffsetLeftBottom;
    Vector2 _squeezeOffsetRightTop;

    Vector3 _defaultLocalScale;
    Vector3 _targetLocalScale;
    Vector3 _defaultLocalPosition;
    Vector3 _targetLocalPosition;
    Vector2 _defaultOffsetMin;
    Vector2 _defaultOffsetMax;
    Vector2 _targetOffsetMin;
    Vector2 _targetOffsetMax;

    TweenSequence _animationSequence;
};

}  // namespace Game
