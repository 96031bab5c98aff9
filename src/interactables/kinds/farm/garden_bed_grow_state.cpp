/*
 * Lets a ripe bed be harvested while a truck counter on its parent reports a truck. Init finds the
 * counter, and the check runs on entry and again on each truck signal until Exit.
 */
#include "interactables/kinds/farm/garden_bed_grow_state.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/kinds/farm/truck_counter_component.h"
#include "map/interactables/interactable_signals.h"

namespace Game {

void GardenBedGrowState::Init() {
    SceneObject* parent = Object().GetParent();
    _truckCounter = parent != nullptr ? parent->GetComponent<TruckCounterComponent>() : nullptr;
}

// Listening from Enter to Exit hears the trucks on every visit, not only on the first.
void GardenBedGrowState::Enter() {
    _signalBus->Subscribe(this, &GardenBedGrowState::OnCheckFreeTruck);
    CheckTruckState();
}

void GardenBedGrowState::Exit() {
    _signalBus->Unsubscribe(this, &GardenBedGrowState::OnCheckFreeTruck);
}

void GardenBedGrowState::OnCheckFreeTruck(const CheckFreeTruckSignal& /*signal*/) {
    CheckTruckState();
}

void GardenBedGrowState::CheckTruckState() {
    // A missing counter is treated like having no truck. This check only ever clears the flag; a
    // truck that turns up later does not set it again here.
    if (_truckCounter == nullptr || !_truckCounter->IsTruckAvailable()) {
        Interactable = false;
    }
}

void GardenBedGrowState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    // Comes after the base finish, which thus runs while the bed is still in this state.
    _stateController->SetState(WateringState);
}

void GardenBedGrowState::AppliedBooster(const BoosterSceneSettings& /*settings*/) {}

const ComponentType<GardenBedGrowState> gardenBedGrowStateType;

}  // namespace Game
