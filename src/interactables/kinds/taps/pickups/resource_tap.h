#pragma once

#include "interactables/framework/state_controller.h"

namespace Game {

struct GameStateChangedSignal;

/// The controller of a collectable on the map. A tap collects it and it goes on to its next state; past the last it
/// removes itself. Winning the level collects every collectable left.
class ResourceTap : public StateController {
public:
    void Initialize() override;
    void OnInteractionFinished(int multiplier) override;

    /// Handed to the current state when it is a collectable. Set the icon first and the stacks second.
    void SetResourceStack(const ResourceStacks& stack, bool isAdditionalResources);
    void SetOverrideIcon(const Asset<Sprite>& sprite);

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);
};

}  // namespace Game
