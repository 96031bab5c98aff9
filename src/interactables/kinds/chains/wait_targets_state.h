#pragma once

#include <vector>

#include "interactables/framework/base_state.h"

namespace Game {

class StateController;
struct StateChangedGlobalSignal;

/// One object that a waiting state waits for, and the state index that it must have reached.
struct TargetForWait {
    StateController* Controller = nullptr;
    int TargetState = 0;

    void Describe(Fields& fields);
    bool IsValid() const { return Controller != nullptr; }
    /// Set, and at or past its state.
    bool CheckTarget() const;
};

/// A state that takes no work until every target has reached its state, looked at on each state change of any object
/// after it is entered; then it hops to show that it is ready and becomes workable. Left, it moves every target on.
class WaitTargetsState final : public BaseState {
public:
    std::vector<TargetForWait> TargetStateControllers;

    void Describe(Fields& fields) override;
    void Enter() override;
    void Exit() override;

    /// True for an empty list.
    bool CheckTargets() const;

private:
    void CheckInteractionForTatgets(const StateChangedGlobalSignal& signal);
};

}  // namespace Game
