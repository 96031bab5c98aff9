/*
 * Marks the linked spot as occupied on every entry, provided that the flag is set and a spot is
 * linked; leaving this state does not free the spot.
 */
#include "interactables/kinds/runners/dinosaur_hungry_state.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/kinds/runners/occupied_state.h"

namespace Game {

void DinosaurHungryState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("_occupy", _occupy);
    fields("_occupiedState", _occupiedState);
}

void DinosaurHungryState::Enter() {
    BaseState::Enter();
    if (_occupy && _occupiedState != nullptr) {
        _occupiedState->Occupied();
    }
}

const ComponentType<DinosaurHungryState> dinosaurHungryStateType;

}  // namespace Game
