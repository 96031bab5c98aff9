#pragma once

#include "interactables/framework/base_state.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

/// A state that plays a row of clips on a figure when it is entered, the last one looping, and may move its object
/// on when the first of them completes.
class AnimationQueueState final : public BaseState {
public:
    FigurePlayer* SkeletalAnimation = nullptr;
    std::vector<std::string> Animations;
    bool LoopLatest = true;
    bool ToNextStateAfterAnim = false;
    /// As a queued clip's delay: negative starts it before the one ahead has ended.
    float QueueDelay = 0;

    void Describe(Fields& fields) override;
    void Enter() override;

private:
    void ToNextState();
};

}  // namespace Game
