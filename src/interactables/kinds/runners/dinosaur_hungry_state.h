#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

class OccupiedState;

/// A state that, each time it is entered, marks a spot of another object as taken, so that no runner heads there
/// while the hungry dinosaur keeps it.
class DinosaurHungryState : public BaseState {
public:
    bool _occupy = false;
    /// A state of another object.
    OccupiedState* _occupiedState = nullptr;

    void Describe(Fields& fields) override;
    void Enter() override;
};

}  // namespace Game
