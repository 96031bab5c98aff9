#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

/// A state that the player finishes alone: a tap on the object, while the state's `Interactable` flag is set, finishes
/// the interaction at once, with no task and no worker. Its entry is silent and leaves the object's way point alone.
class TapableState : public BaseState {
public:
    void Enter() override {}
    /// Only the `Finish` sound: a tap drops no resources.
    void OnInteractionFinished(int multiplier) override;
    /// The `Interaction` sound, without a hop.
    void Jump() override;

    void Attach() { PathSettings.Attached = true; }
    void Detach() { PathSettings.Attached = false; }
};

}  // namespace Game
