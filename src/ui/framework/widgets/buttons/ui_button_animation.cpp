/*
 * Plays a press animation by tweening one property of a target, chosen by `_animationType`,
 * between a rest value and a pressed value. OnCreate settles the target and measures the rest
 * value once, and the pressed value is derived from it there, so a later change of the target by
 * other code is not picked up. Pointer down and pointer up both run DoAnimation, while disabling
 * the component puts the rest value back without a tween.
 */
#include "ui/framework/widgets/buttons/ui_button_animation.h"

#include "core/logging/log.h"
#include "engine/data/fields.h"
#include "engine/math/codecs.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace Game {

const ComponentType<UIButtonAnimation> uiButtonAnimationType;

void UIButtonAnimation::Describe(Fields& fields) {
    fields("TargetTransform", _targetTransform);
    fields("AnimationType", _animationType);
    fields("DownEase", _downEase);
    fields("UpEase", _upEase);
    fields("Duration", _duration);
    fields("Scale", _scale);
    fields("MoveOffset", _moveOffset);
    fields("SqueezeOffsetLeftBottom", _squeezeOffsetLeftBottom);
    fields("SqueezeOffsetRightTop", _squeezeOffsetRightTop);
}

void UIButtonAnimation::OnCreate() {
    if (!_targetTransform) {
        _targetTransform = &RectTransform::Of(Object());
    }
    Initialize();
}

void UIButtonAnimation::Initialize() {
    SceneObject& target = _targetTransform->Object();
    switch (_animationType) {
        case UIButtonAnimationType::None:
            return;
        case UIButtonAnimationType::Scale:
            _defaultLocalScale = target.GetLocalScale();
            // The press is relative to the scale found at creation: with `_scale` at 0.95, a rest
            // scale of 1 gives 0.95 and a rest scale of 2 gives 1.9.
            _targetLocalScale = _defaultLocalScale * _scale;
            return;
        case UIButtonAnimationType::Move:
            _defaultLocalPosition = target.GetLocalPosition();
            _targetLocalPosition = _defaultLocalPosition + _moveOffset;
            return;
        case UIButtonAnimationType::Squeeze:
            _defaultOffsetMin = _targetTransform->GetOffsetMin();
            _defaultOffsetMax = _targetTransform->GetOffsetMax();
            // Each corner gets its own offset. A rest minimum of (0, 0) plus (4, 0) gives (4, 0),
            // and a rest maximum of (100, 40) plus (-4, -6) gives (96, 34), so the rectangle
            // shrinks when the first offset is positive and the second negative.
            _targetOffsetMin = _defaultOffsetMin + _squeezeOffsetLeftBottom;
            _targetOffsetMax = _defaultOffsetMax + _squeezeOffsetRightTop;
            return;
    }
    Log::TraceErrorFormat(GameLogTag::UI, "[UIButtonAnimation] Empty Initialize() for type {0}",
                          static_cast<int>(_animationType));
}

void UIButtonAnimation::DoAnimation(bool isPressed) {
    // The earlier movement is brought to its end first, so that two tweens never pull at the same
    // property. A finger that lifts halfway through the press therefore starts the way back from
    // the full pressed value.
    _animationSequence.Complete(TweenCallbacks::Run);
    SceneObject& target = _targetTransform->Object();
    Tween movement;
    switch (_animationType) {
        case UIButtonAnimationType::None:
            return;
        case UIButtonAnimationType::Scale:
            movement = Tweens::Scale(this, &target, isPressed ? _targetLocalScale : _defaultLocalScale, _duration);
            break;
        case UIButtonAnimationType::Move:
            movement =
                Tweens::LocalMove(this, &target, isPressed ? _targetLocalPosition : _defaultLocalPosition, _duration);
            break;
        case UIButtonAnimationType::Squeeze:
            movement = isPressed ? SqueezeTo(_targetOffsetMin, _targetOffsetMax)
                                 : SqueezeTo(_defaultOffsetMin, _defaultOffsetMax);
            break;
        default:
            Log::TraceErrorFormat(GameLogTag::UI, "[UIButtonAnimation] Empty DoAnimation() for type {0}",
                                  static_cast<int>(_animationType));
            return;
    }
    _animationSequence = Tweens::Sequence(this).Append(movement.SetEase(isPressed ? _downEase : _upEase));
}

Tween UIButtonAnimation::SqueezeTo(Vector2 offsetMin, Vector2 offsetMax) {
    RectTransform* rect = _targetTransform;
    // The start corners are read once, after DoAnimation has completed the previous movement, and
    // the lambda keeps copies of them. Read inside the lambda, they would already have moved, and
    // each step would blend from the wrong start.
    const Vector2 fromMin = rect->GetOffsetMin();
    const Vector2 fromMax = rect->GetOffsetMax();
    const auto squeeze = [=](float fraction) {
        rect->SetOffsets(Tweens::Blend(fromMin, offsetMin, fraction), Tweens::Blend(fromMax, offsetMax, fraction));
    };
    return Tweens::Progress(this, _duration, squeeze).SetTarget(rect);
}

void UIButtonAnimation::OnDisable() {
    // ResetState uses the target unchecked, so the test belongs here.
    if (_targetTransform) {
        ResetState();
    }
}

void UIButtonAnimation::ResetState() {
    SceneObject& target = _targetTransform->Object();
    // Only the property of the chosen type may be written back: the rest values of the other types
    // were never measured and hold no real state of the target.
    switch (_animationType) {
        case UIButtonAnimationType::None:
            return;
        case UIButtonAnimationType::Scale:
            target.SetLocalScale(_defaultLocalScale);
            return;
        case UIButtonAnimationType::Move:
            target.SetLocalPosition(_defaultLocalPosition);
            return;
        case UIButtonAnimationType::Squeeze:
            _targetTransform->SetOffsets(_defaultOffsetMin, _defaultOffsetMax);
            return;
    }
    Log::TraceErrorFormat(GameLogTag::UI, "[UIButtonAnimation] Empty ResetState() for type {0}",
                          static_cast<int>(_animationType));
}

}  // namespace Game
