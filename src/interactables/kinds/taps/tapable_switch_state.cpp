/*
 * Lets a tap swing an object to another state: entry puts the object on or off the path, and a
 * finished tap sends its controller to `NextState`.
 */
#include "interactables/kinds/taps/tapable_switch_state.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/path_controller.h"

namespace Game {

void TapableSwitchState::Describe(Fields& fields) {
    TapableState::Describe(fields);
    fields("NextState", NextState);
}

void TapableSwitchState::Enter() {
    // The flag is read here, so `Attach` or `Detach` called on a state that is already current
    // takes effect at its next entry.
    if (PathSettings.Attached) {
        _pathController->AttachToPath();
    } else {
        _pathController->DetachFromPath();
    }
}

void TapableSwitchState::OnInteractionFinished(int multiplier) {
    // The sound comes first, while this is still the current state.
    TapableState::OnInteractionFinished(multiplier);
    _stateController->SetState(NextState);
}

const ComponentType<TapableSwitchState> tapableSwitchStateType;

}  // namespace Game
