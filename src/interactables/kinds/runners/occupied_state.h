#pragma once

#include "interactables/framework/base_state.h"
#include "interactables/framework/occupied_state_controller.h"

namespace Game {

/// A spot that one runner at a time heads for: a sender reserves it while its runner is on the way, and frees it when
/// the task ends. A spot that waits for its reservation takes no tap, and moves on by itself once it is reserved.
class OccupiedState : public BaseState, public IOccupiedState {
public:
    /// Takes no tap; moves on by itself on the first frame of play on which it is reserved.
    bool WaitForOccupied = false;

    void Describe(Fields& fields) override;
    bool IsInteractable() const override;
    void Tick() override;

    bool IsOccupied() const override { return _isOccupied; }
    void SetOccupied(bool occupied) override { _isOccupied = occupied; }
    void Occupied() { _isOccupied = true; }
    void Freed() { _isOccupied = false; }

private:
    bool _isOccupied = false;
};

}  // namespace Game
