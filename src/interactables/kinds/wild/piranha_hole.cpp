/*
 * Defines the component type object for PiranhaHole, whose behaviour is entirely inherited.
 */
#include "interactables/kinds/wild/piranha_hole.h"

#include "engine/scene/component_type.h"

namespace Game {

const ComponentType<PiranhaHole> piranhaHoleType;

}  // namespace Game
