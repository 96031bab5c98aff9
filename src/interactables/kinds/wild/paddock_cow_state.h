#pragma once

#include "interactables/framework/base_state.h"
#include "interactables/framework/providers/movement_provider.h"

namespace Game {

/// A cow let into its paddock: as it enters this state, every level object that shares one of the object's way
/// points (the paddock's gate, its trough) moves on to its next state.
class PaddockCowState final : public BaseState {
public:
    void Enter() override;

private:
    /// What walks the cow along the way points, when its controller does.
    IMovementProvider* _movementProvider = nullptr;
    /// The object whose position sets the walker's depth, remembered as the cow comes in.
    Engine::SceneObject* _transform = nullptr;
};

}  // namespace Game
