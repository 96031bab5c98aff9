#pragma once

#include "interactables/kinds/taps/pickups/resource_attach_tap_state.h"

namespace Game {

/// An attached collectable whose collection moves its own object on to the next state. Put it under a plain
/// `StateController`: a forward one would move on a second time.
class ResourceAttachTapToNextState final : public ResourceAttachTapState {
public:
    void OnInteractionFinished(int multiplier) override;
    bool IsAdvancingItself() const override { return true; }
};

}  // namespace Game
