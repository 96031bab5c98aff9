/*
 * Registers the waiting state's component type; the class adds no behaviour of its own.
 */
#include "interactables/kinds/production/building/wait_resource_state.h"

#include "engine/scene/component_type.h"

namespace Game::Buildings {

const ComponentType<WaitResourceState> waitResourceStateType;

}  // namespace Game::Buildings
