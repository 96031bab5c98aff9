/*
 * Fires one OutlineUpdatedSignal for each listed object that has a state controller, and leaves
 * the outlines themselves to the listeners on the bus. SetOption has to run before OnEnter, as it
 * supplies the bus.
 */
#include "scripting/actions/objects/update_outline_action.h"

#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "interactables/framework/handlers/handler_signals.h"
#include "interactables/framework/state_controller.h"
#include "scripting/actions/objects/object_lookup.h"

namespace Game {

namespace {

const GraphActionType<UpdateOutlineAction> updateOutlineActionType;

}  // namespace

void UpdateOutlineAction::Describe(Fields& fields) {
    fields("StateControllerArray", StateControllerArray);
}

void UpdateOutlineAction::SetOption(DiContainer& container) {
    _signalBus = &container.GetSignalBus();
}

void UpdateOutlineAction::Dispose() {
    _signalBus = nullptr;
}

void UpdateOutlineAction::OnEnter() {
    // Without a bus, before SetOption or after Dispose, nothing is fired but the action still
    // finishes.
    if (_signalBus) {
        for (SceneObject* object : StateControllerArray.Get(Variables())) {
            // Objects without a controller are passed over, and an object listed twice is
            // signalled twice.
            if (StateController* controller = FindStateController(object)) {
                _signalBus->Fire(OutlineUpdatedSignal{controller});
            }
        }
    }
    Finish();
}

}  // namespace Game
