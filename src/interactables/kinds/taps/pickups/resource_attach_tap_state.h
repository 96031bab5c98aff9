#pragma once

#include "interactables/kinds/taps/pickups/resource_tap_state.h"

namespace Game {

/// A collectable that sits on a bigger object and gives that state's own balance; it hops once as it appears.
class ResourceAttachTapState : public ResourceTapState {
public:
    void Enter() override;
    void OnInteractionFinished(int multiplier) override;
    /// Only stores the stacks: no icon and no start pack.
    void SetResourceStack(const ResourceStacks& stack, bool isAdditionalResources) override;
};

}  // namespace Game
