/*
 * Finishes a collectable and moves it on to its next state, either on a normal interaction or by
 * itself when the level is won. Stacks and icons set on the controller are handed down to its
 * current state.
 */
#include "interactables/kinds/taps/pickups/resource_tap.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "interactables/kinds/taps/pickups/resource_tap_state.h"
#include "level/states/game_state_signals.h"

namespace Game {

void ResourceTap::Initialize() {
    StateController::Initialize();
    GetSignalBus().Subscribe(this, &ResourceTap::OnGameStateChanged);
}

void ResourceTap::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::Victory) {
        // A virtual call, so a derived class such as `EventItemTap` runs its own finish on victory
        // too.
        OnInteractionFinished(1);
    }
}

void ResourceTap::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    NextState();
}

void ResourceTap::SetResourceStack(const ResourceStacks& stack, bool isAdditionalResources) {
    // If the current state is not a `ResourceTapState`, the stacks are dropped and not kept for a
    // later state.
    if (auto* collectable = dynamic_cast<ResourceTapState*>(GetCurrentState())) {
        collectable->SetResourceStack(stack, isAdditionalResources);
    }
}

void ResourceTap::SetOverrideIcon(const Asset<Sprite>& sprite) {
    if (auto* collectable = dynamic_cast<ResourceTapState*>(GetCurrentState())) {
        collectable->SetOverrideIcon(sprite);
    }
}

const ComponentType<ResourceTap> resourceTapType;

}  // namespace Game
