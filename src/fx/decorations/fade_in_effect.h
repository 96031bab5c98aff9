#pragma once

#include "engine/tween/tween.h"
#include "fx/goals/goal_effect_map_entity.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

/// A sprite beside a level object that fades in at its step, after `Delay`, over `Time` seconds; with `HideOnEnd`,
/// undoing the step hides it at once and ends the fade.
class FadeInEffect final : public GoalEffectMapEntity {
public:
    float Time = 1;
    float Delay = 0;
    bool HideOnEnd = false;

    void PlayEffect() override;
    void StopEffect() override;

    void Describe(Fields& fields) override;

protected:
    void Construct() override;

private:
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
    TweenSequence _sequence;
};

}  // namespace Game
