#pragma once

#include "interactables/framework/base_state.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

/// How a fading state appears. Names and numbers are data.
enum class FadeInBaseStateStartActionVariants { Fade, Scale, All };

/// A state whose sprite appears when it is entered: it fades in, grows, or first one and then the other. It enters
/// quietly, without sounds and without changing the object's hold on its way point.
class FadeInBaseState final : public BaseState {
public:
    float Time = 1;   ///< Seconds of each step.
    float Delay = 0;  ///< Seconds before the first.
    Vector3 StartScaleSize{1, 1, 1};
    Vector3 EndScaleSize{1, 1, 1};

    void Describe(Fields& fields) override;
    void Enter() override;

private:
    SpriteRenderer* _spriteRenderer = nullptr;
    FadeInBaseStateStartActionVariants _startActionType = FadeInBaseStateStartActionVariants::Fade;
};

}  // namespace Game
