#pragma once

#include <string>

#include "fx/goals/goal_effect_map_entity.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

struct AnimationLoopSignal;

/// A figure beside a level object that plays its flourish once at each step and then goes back to what it played.
/// Once a level script has set it looping, it loops the flourish for good, each copy from its own moment, and the
/// steps no longer change it.
class AnimationEffectMapEntity final : public GoalEffectMapEntity {
public:
    void PlayEffect() override;
    bool IsLoop() const { return _isLoop; }

    void Describe(Fields& fields) override;

protected:
    void Construct() override;

private:
    void OnAnimationLoop(const AnimationLoopSignal& signal);

    Engine::FigurePlayer* _skeletonAnimation = nullptr;
    std::string _effectAnim;
    bool _isLoop = false;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
