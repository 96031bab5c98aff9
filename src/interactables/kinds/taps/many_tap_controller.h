#pragma once

#include "interactables/framework/forward_state_controller.h"

namespace Game {

/// The controller of objects finished by a series of taps: it hands each tap to the current many-tap state and moves
/// on only once that state's series is complete.
class ManyTapController : public ForwardStateController {
public:
    void OnInteractionFinished(int multiplier) override;
};

}  // namespace Game
