/*
 * Keeps the levels of a building open to workers and moves it up one level when an interaction
 * ends, stopping at the last state.
 */
#include "interactables/kinds/production/producing_building.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/object_signals.h"
#include "map/interactables/interactable_signals.h"

namespace Game {

void ProducingBuilding::UpdateState() {
    // The base update runs first so that the loop below has the last word on which states are
    // interactable.
    ResourceBuilding::UpdateState();
    for (IState* state : GetStates()) {
        if (BaseState* base = state->GetCapabilities().Base) {
            base->SetInteractable(true);
        }
    }
}

bool ProducingBuilding::IsInteractable() const {
    const IInteractableTarget* state = Current().Interactable;
    return state != nullptr && state->IsInteractable();
}

void ProducingBuilding::OnInteractionFinished(int multiplier) {
    // The state is told before NextState, while it is still the current one; afterwards the call
    // would reach the next level.
    Tell(&StateCapabilities::Interactable, &IInteractableTarget::OnInteractionFinished, multiplier);
    GetSignalBus().Fire(InteractionFinishedSignal{});
    GetSignalBus().Fire(InteractionFinishedGlobalSignal{this});
    if (!IsLastState()) {
        NextState();
    }
}

const ComponentType<ProducingBuilding> producingBuildingType;

}  // namespace Game
