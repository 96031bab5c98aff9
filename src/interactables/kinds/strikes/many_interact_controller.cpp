/*
 * Passes the end of the worker's work to the current state, then decides whether to move on, reset
 * that state or leave it.
 */
#include "interactables/kinds/strikes/many_interact_controller.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "interactables/kinds/strikes/many_interact_state.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

void ManyInteractController::OnInteractionFinished(int multiplier) {
    auto* state = dynamic_cast<BaseState*>(GetCurrentState());
    if (state != nullptr) {
        state->OnInteractionFinished(multiplier);
    }
    auto* strikes = dynamic_cast<ManyInteractState*>(state);
    if (strikes == nullptr) {
        NextState();
    } else if (strikes->IsEndInteraction()) {
        // A failed state has ended without being completed, so it is reset for a new worker. One
        // still in `Process` is neither advanced nor reset.
        if (strikes->IsCompleted()) {
            NextState();
        } else {
            strikes->ResetState();
        }
    }
    GetSignalBus().Fire(UpdateBonusSignal{BonusType::MultifunctionalHammer});
}

const ComponentType<ManyInteractController> manyInteractControllerType;

}  // namespace Game
