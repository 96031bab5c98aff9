#pragma once

#include "interactables/framework/base_state.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

class IGoalTarget;

/// A clip that another figure of the scene plays when a state is entered.
struct AnimationPair {
    FigurePlayer* SkeletalAnimation = nullptr;
    std::string Animation;

    void Describe(Fields& fields);
};

/// A state that plays a closing clip when it is entered, and moves its object on when the clip is done; other
/// figures may play along, the camera may shake, and an event goal may be counted on entry.
class AnimationAfterInteractState final : public BaseState {
public:
    bool IsGoalEvent = false;
    std::string AfterInteractAnim;

    void Describe(Fields& fields) override;
    bool IsShowingHint() const override { return false; }
    /// A rocket's walk passes straight through the closing clip.
    bool IsAnimationAfterInteraction() const override { return true; }
    void Enter() override;

private:
    void PlayAfterInteract(FigurePlayer& animator);
    void OnAfterInteractComplete(FigurePlayer& animator);

    Inject<IGoalTarget> _goalTarget;
    std::vector<AnimationPair> _animationPairs;
    float _cameraShakeTime = 0;
    bool _reinitializeOnEnter = false;
};

}  // namespace Game
