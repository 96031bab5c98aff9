/*
 * Shifts objects down and back up by one shared depth, and lets a controller's current state
 * initialise again to match.
 */
#include "interactables/kinds/zones/hidden_zone.h"

#include "engine/scene/scene_object.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/state.h"
#include "interactables/framework/state_controller.h"

namespace Game::HiddenZone {

void Sink(SceneObject& object) {
    // The shift is relative, so sinking and raising must pair up: y 3 sinks to -47 and rises to 3,
    // but sinking twice would leave it at -97.
    object.SetPosition(object.GetPosition() - Vector3{0, SinkDepth, 0});
    object.SetActive(false);
    if (auto* controller = object.GetComponent<StateController>()) {
        Reinitialize(*controller);
    }
}

// The controller's state is not initialised here; callers do that themselves after a frame end.
void Raise(SceneObject& object) {
    object.SetPosition(object.GetPosition() + Vector3{0, SinkDepth, 0});
    object.SetActive(true);
}

void Reinitialize(StateController& controller) {
    if (IState* state = controller.GetCurrentState()) {
        state->Init();
    }
}

}  // namespace Game::HiddenZone
