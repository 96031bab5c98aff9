#include "interactables/kinds/boats/ship_boat_state.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/path_controller.h"
#include "interactables/kinds/boats/skeleton_animation_ship_boat_handler.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/way_point.h"

namespace Game {

void ShipBoatSettings::Describe(Fields& fields) {
    fields("IsNewAttachPointOnEnter", IsNewAttachPointOnEnter);
    fields("NewWayPoint", NewWayPoint);
}

void ShipBoatState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("ShipBoatSettings", ShipBoatSettings);
}

void ShipBoatState::Construct() {
    BaseState::Construct();
    _animationShipBoatHandler = Object().GetComponentInChildren<SkeletonAnimationShipBoatHandler>(Inactive::Include);
}

void ShipBoatState::Enter() {
    BaseState::Enter();
    if (!ShipBoatSettings.IsNewAttachPointOnEnter || ShipBoatSettings.NewWayPoint == nullptr) {
        return;
    }
    if (PathSettings.Attached) {
        _pathController->DetachFromPath();
    }
    // Attached at the far shore whatever the path settings say: the boat bars its new landing.
    _pathController->SetWayPoint(ShipBoatSettings.NewWayPoint);
    // Without a controller, so that every level-wide listener looks again and none takes it for its own.
    _signalBus->Fire(StateChangedGlobalSignal{});
}

void ShipBoatState::Passenger(const std::string& passenger) {
    if (_animationShipBoatHandler != nullptr) {
        _animationShipBoatHandler->PassengerInBoat(passenger);
    }
}

const ComponentType<ShipBoatState> shipBoatStateType;

}  // namespace Game
