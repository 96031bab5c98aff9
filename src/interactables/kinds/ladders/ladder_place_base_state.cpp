/*
 * Registers the waiting state as a component type, nothing more.
 */
#include "interactables/kinds/ladders/ladder_place_base_state.h"

#include "engine/scene/component_type.h"

namespace Game {

const ComponentType<LadderPlaceBaseState> ladderPlaceBaseStateType;

}  // namespace Game
