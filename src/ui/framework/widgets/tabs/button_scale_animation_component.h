#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/events/pointer_handlers.h"

namespace Game {

/// Presses its target in while the pointer holds it down, and lets it out when the pointer lifts, 0.1 s each way.
///
///     ButtonScaleAnimationComponent: {ScaleMultiply: 0.9, TargetTransform: Icon}
class ButtonScaleAnimationComponent final : public Component, public IPointerPressHandler {
public:
    static constexpr float PressSeconds = 0.1f;

    float ScaleMultiply = 0.95f;
    /// Its own object when not set.
    SceneObject* TargetTransform = nullptr;

    /// The rest scale, for a target that has been scaled by other means.
    void SetStartScale(Vector3 scale);
    /// Ends the movement under way at its end.
    void TryForceComplete();

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { ScaleTo(_endScale); }
    void OnPointerUp(const PointerEvent& /*event*/) override { ScaleTo(_startScale); }

    void ScaleTo(Vector3 scale);

    TweenSequence _sequence;
    Vector3 _startScale{1, 1, 1};
    Vector3 _endScale{1, 1, 1};
};

}  // namespace Game
