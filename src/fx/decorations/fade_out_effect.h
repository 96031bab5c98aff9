#pragma once

#include "fx/goals/goal_effect_map_entity.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

/// A sprite beside a level object, a marker of what is still to do, that fades away at its step, after `Delay`,
/// over `Time` seconds, and stays away.
class FadeOutEffect final : public GoalEffectMapEntity {
public:
    float Time = 1;
    float Delay = 0;

    void PlayEffect() override;

    void Describe(Fields& fields) override;

protected:
    void Construct() override;

private:
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
};

}  // namespace Game
