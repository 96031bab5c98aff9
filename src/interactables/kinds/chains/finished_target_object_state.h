#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

class StateController;

/// A pass-through state that reaches another object: entered, it finishes its target as if a worker had finished
/// there, or sends it to the state `_customTargetState`, and then moves its own object on. A hoist that has given up
/// its load frees the bell that called it this way.
class FinishedTargetObjectState final : public BaseState {
public:
    void Describe(Fields& fields) override;
    void Enter() override;

private:
    /// The object it acts on; with none, it only moves its own object on.
    StateController* _targetObject = nullptr;
    /// The state to send the target to; negative finishes the target instead.
    int _customTargetState = -1;
};

}  // namespace Game
