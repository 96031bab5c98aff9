#pragma once

#include "interactables/kinds/taps/tapable_state.h"

namespace Game {

/// A tap jumps the object to the state `NextState`.
class TapableSwitchState final : public TapableState {
public:
    /// The index of the state to jump to.
    int NextState = 0;

    void Describe(Fields& fields) override;
    void OnInteractionFinished(int multiplier) override;
    bool IsAdvancingItself() const override { return true; }
};

}  // namespace Game
