/*
 * One signal only keeps the count and another only acts on it, so a change of room has no effect
 * on the stump until a check follows.
 */
#include "interactables/kinds/farm/woodpile_counter_component.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/state_controller.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/i_task_manager.h"

namespace Game {

void WoodpileCounterComponent::Construct() {
    _signalBus->Subscribe(this, &WoodpileCounterComponent::OnWoodpileStateChanged);
    _signalBus->Subscribe(this, &WoodpileCounterComponent::ChangeStumpAvailable);
}

void WoodpileCounterComponent::OnDestroy() {
    _signalBus->UnsubscribeAll(this);
}

void WoodpileCounterComponent::OnWoodpileStateChanged(const WoodpileStateChangedSignal& signal) {
    _woodpileCounter += signal.IsWoodpileFull ? -1 : 1;
}

void WoodpileCounterComponent::ChangeStumpAvailable(const CheckFreeWoodpileSignal& /*signal*/) {
    // The count starts at 0, so a check fired before any woodpile has announced room would already
    // end the stump. That is why senders fire the change first: one empty woodpile makes 1, and
    // its check then returns here.
    if (_woodpileCounter >= 1) {
        return;
    }
    _stateController->SetState(_stateController->GetStatesCount() - 1);
    _taskManager->TryCancelTask(*_stateController, true);
}

const ComponentType<WoodpileCounterComponent> woodpileCounterComponentType;

}  // namespace Game
