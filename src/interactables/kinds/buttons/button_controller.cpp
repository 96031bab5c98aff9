/*
 * Reports a press to the button's subscribers once the interaction is finished and the base
 * controller has done its part. The buttons differ in what surrounds the report: springing back,
 * stepping through states first, or staying down.
 */
#include "interactables/kinds/buttons/button_controller.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

void ButtonController::OnInteractionFinished(int multiplier) {
    ForwardStateController::OnInteractionFinished(multiplier);
    Press.Tell(*this);
    // Subscribers call `Complete` during `Tell`, so the flag has its answer only now.
    if (!_isCompleted) {
        Return();
    }
}

void InfinityButtonController::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    GetSignalBus().Fire(UpdateBonusSignal{BonusType::MultifunctionalHammer});
    GetSignalBus().Fire(UpdateBonusSignal{BonusType::FireworksStrikeBonus});
    if (!IsLastState()) {
        NextState();
        return;
    }
    Press.Tell(*this);
}

void MapTrigger::OnInteractionFinished(int multiplier) {
    ForwardStateController::OnInteractionFinished(multiplier);
    Press.Tell(*this);
    // Set without regard to the subscribers' answer, so a later `Checked` leaves the trigger down.
    _isCompleted = true;
}

const ComponentType<ButtonController> buttonControllerType;
const ComponentType<InfinityButtonController> infinityButtonControllerType;
const ComponentType<MapTrigger> mapTriggerType;

}  // namespace Game
