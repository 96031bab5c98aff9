#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

/// A cow let into its paddock: as it enters this state, every level object that shares one of the object's way
/// points (the paddock's gate, its trough) moves on to its next state.
class PaddockCowState final : public BaseState {
public:
    void Enter() override;

    // TODO: keep the aligned transform of the object's movement provider, once the way-point movers are built.
};

}  // namespace Game
