/*
 * Scales a target between a start scale and a pressed scale as the pointer goes down and up. Both
 * events run ScaleTo, which completes the earlier movement before it starts the next.
 */
#include "ui/framework/widgets/tabs/button_scale_animation_component.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Game {

const ComponentType<ButtonScaleAnimationComponent> buttonScaleAnimationComponentType;

void ButtonScaleAnimationComponent::Describe(Fields& fields) {
    fields("ScaleMultiply", ScaleMultiply);
    fields("TargetTransform", TargetTransform);
}

void ButtonScaleAnimationComponent::OnCreate() {
    if (!TargetTransform) {
        TargetTransform = &Object();
    }
    SetStartScale(TargetTransform->GetLocalScale());
}

void ButtonScaleAnimationComponent::SetStartScale(Vector3 scale) {
    _startScale = scale;
    // A start of (1, 1, 1) with a multiplier of 0.95 gives (0.95, 0.95, 0.95). A later change of
    // ScaleMultiply counts only from the next call.
    _endScale = scale * ScaleMultiply;
}

void ButtonScaleAnimationComponent::TryForceComplete() {
    _sequence.Complete(TweenCallbacks::Run);
}

void ButtonScaleAnimationComponent::ScaleTo(Vector3 scale) {
    TryForceComplete();
    _sequence =
        Tweens::Sequence(this).Append(Tweens::Scale(this, TargetTransform, scale, PressSeconds).SetEase(Ease::Linear));
}

}  // namespace Game
