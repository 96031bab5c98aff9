/*
 * Switches a gate between states 0 and 1 as its buttons are pressed and released. Presses arrive
 * at Click through the button gate's subscription, and releases at Cancel through the one added
 * here for clamped buttons. Both set the state first and then fire the bonus signals.
 */
#include "interactables/kinds/gates/return_steering_state_controller.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "interactables/kinds/buttons/clamped_button_controller.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

void ReturnSteeringStateController::Initialize() {
    SteeringStateController::Initialize();
    for (ButtonController* button : Buttons) {
        // The cast gives null for an empty entry as well as for another kind of button, so both
        // are skipped.
        if (auto* held = dynamic_cast<ClampedButtonController*>(button)) {
            held->SubscrubeCancel(this, [this](IButton& released) {
                if (!IsDestroyed()) {
                    Cancel(released);
                }
            });
        }
    }
}

// Replaces the gate's counting of presses, so a single button is enough, however many there are.
void ReturnSteeringStateController::Click(IButton& /*button*/) {
    SetState(1);
    UpdateBonuses();
}

void ReturnSteeringStateController::Cancel(IButton& button) {
    button.Return();
    SetState(0);
    UpdateBonuses();
}

void ReturnSteeringStateController::UpdateBonuses() {
    GetSignalBus().Fire(UpdateBonusSignal{BonusType::MultifunctionalHammer});
    GetSignalBus().Fire(UpdateBonusSignal{BonusType::FireworksStrikeBonus});
}

const ComponentType<ReturnSteeringStateController> returnSteeringStateControllerType;

}  // namespace Game
