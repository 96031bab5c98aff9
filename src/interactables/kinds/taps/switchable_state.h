#pragma once

#include "engine/tween/tween.h"
#include "interactables/framework/base_state.h"

namespace Game {

/// One of the two places of a switching building. While a worker works it, the state's look slides over to where the
/// other state stands, and comes back to its own place once the building has switched.
class SwitchableState final : public BaseState {
public:
    /// Where the other state's object stands; the building fills it in.
    Vector3 NextStatePosition;

    void Enter() override;
    void Exit() override;
    /// No hop: the slide is the feedback.
    void Jump() override {}

    void Attach() { PathSettings.Attached = true; }
    void Detach() { PathSettings.Attached = false; }
    /// Slides to the other place over the interaction, unless a slide is under way.
    void Moving();

private:
    Vector3 _startPosition;
    Engine::Tween _movingTweenSequence;
};

}  // namespace Game
