#pragma once

#include "interactables/kinds/gates/steering_state_controller.h"

namespace Game {

class MaterialAnimator;

/// A button gate that, on reaching `TargetState`, plays its last animation there for `Timeout` seconds, fading out
/// after `FadeTimeout`, and then leaves that state, and goes when it was the last. The timer runs in every game state.
class FinalAnimationSteeringStateController final : public SteeringStateController {
public:
    float Timeout = 1.55f;
    float FadeTimeout = 1;
    int TargetState = 1;

    void Describe(Fields& fields) override;
    void Tick() override;
    void NextState() override;

private:
    /// Seconds left of the last animation; it runs while above 0.
    float _timeout = 0;
    Inject<MaterialAnimator> _materialAnimator;
};

}  // namespace Game
