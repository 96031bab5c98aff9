#pragma once

#include <vector>

#include "interactables/framework/base_state.h"

namespace Game {

class StateController;

/// A state that reaches other objects when a worker finishes it: each of its targets moves one state on, or, with
/// `_customState` set, goes to that state. Its own object then moves on as its controller does.
class SwitchTargetState final : public BaseState {
public:
    void Describe(Fields& fields) override;
    void OnInteractionFinished(int multiplier) override;

private:
    /// The state to send the targets to; negative moves each one on.
    int _customState = -1;
    std::vector<StateController*> _targets;
};

}  // namespace Game
