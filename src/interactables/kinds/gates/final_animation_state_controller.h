#pragma once

#include "interactables/framework/forward_state_controller.h"

namespace Game {

class MaterialAnimator;

/// A forward object that, on reaching its last state, plays its last animation for `Timeout` seconds, fading out after
/// `FadeTimeout`, and then passes its last state and goes. The timer runs in every game state.
class FinalAnimationStateController final : public ForwardStateController {
public:
    float Timeout = 1.55f;
    float FadeTimeout = 1;

    FinalAnimationStateController() { LastStateOnDownLayer = true; }

    void Describe(Fields& fields) override;
    void Tick() override;
    void NextState() override;

private:
    /// Seconds left of the last animation; it runs while above 0.
    float _timeout = 0;
    Inject<MaterialAnimator> _materialAnimator;
};

}  // namespace Game
