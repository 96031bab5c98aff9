#include "interactables/framework/handlers/light_handler.h"

#include "engine/container/signal_bus.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/state.h"
#include "map/view/i_light_system.h"
#include "map/view/view_signals.h"

namespace Game {

void LightHandler::Construct() {
    _signalBus->Subscribe<LightSystemUpdated>(this, &LightHandler::OnLightSystemUpdated);
}

void LightHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void LightHandler::OnLightSystemUpdated() {
    const IState* state = _stateController->GetCurrentState();
    if (state == nullptr) {
        return;
    }
    const Vector3 position = state->GetPosition();
    // Sent unchanged too: the availability handler keeps only changes, and the outlines decide again on each.
    _signalBus->Fire(LightChangedSignal{.SignalState = _lightSystem->IsPointLighted({position.X, position.Y})});
}

}  // namespace Game
