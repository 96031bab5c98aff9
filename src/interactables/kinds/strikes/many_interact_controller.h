#pragma once

#include "interactables/framework/forward_state_controller.h"

namespace Game {

/// The controller of objects whose worker's strikes the player drives with taps: when the worker's work ends it moves
/// on only from a completed tap state, and a state that the worker left unfinished waits for a new task.
class ManyInteractController final : public ForwardStateController {
public:
    void OnInteractionFinished(int multiplier) override;
};

}  // namespace Game
