#pragma once

#include <string>

#include "fx/goals/goal_effect_map_entity.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

/// A figure beside a level object, hidden until its step, that then shows and plays its flourish once.
class AnimationStepEffectEntity final : public GoalEffectMapEntity {
public:
    void PlayEffect() override;
    void StopEffect() override;

    void Describe(Fields& fields) override;

protected:
    void Construct() override;

private:
    Engine::FigurePlayer* _skeletonAnimation = nullptr;
    std::string _effectAnim;
};

}  // namespace Game
