#pragma once

#include "interactables/kinds/taps/tapable_state.h"

namespace Game {

/// A tap jumps the object to the state `NextState`. Entered, it takes the place on the path that its own setting
/// says, and stays as silent as every tap state: an open turnstile lets workers through, and a tap that swings it back
/// bars them again.
class TapableSwitchState final : public TapableState {
public:
    /// The index of the state to jump to.
    int NextState = 0;

    void Describe(Fields& fields) override;
    void Enter() override;
    void OnInteractionFinished(int multiplier) override;
    bool IsAdvancingItself() const override { return true; }
};

}  // namespace Game
