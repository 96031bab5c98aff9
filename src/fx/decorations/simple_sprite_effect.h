#pragma once

#include "fx/goals/goal_effect_map_entity.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

/// A sprite beside a level object that appears at once at its step, and, unless told to stay, vanishes at once when
/// the step is undone.
class SimpleSpriteEffect final : public GoalEffectMapEntity {
public:
    bool HideOnEnd = true;

    void PlayEffect() override;
    void StopEffect() override;

    void Describe(Fields& fields) override;

protected:
    void Construct() override;

private:
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
};

}  // namespace Game
