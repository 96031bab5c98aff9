/*
 * Each farm truck signal moves the count by one, and a count that ends at zero or below cancels
 * the task of the object's own controller.
 */
#include "interactables/kinds/farm/truck_counter_component.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/state_controller.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/i_task_manager.h"

namespace Game {

void TruckCounterComponent::Construct() {
    _signalBus->Subscribe(this, &TruckCounterComponent::OnTruckStateChanged);
}

void TruckCounterComponent::OnDestroy() {
    _signalBus->UnsubscribeAll(this);
}

void TruckCounterComponent::OnTruckStateChanged(const FarmTruckStateChangedSignal& signal) {
    // Two trucks announced empty make 2; the first to fill leaves 1, and the second leaves 0 and
    // cancels.
    _truckCounter += signal.IsTruckFull ? -1 : 1;
    if (_truckCounter <= 0) {
        _taskManager->TryCancelTask(*_stateController, true);
    }
}

const ComponentType<TruckCounterComponent> truckCounterComponentType;

}  // namespace Game
