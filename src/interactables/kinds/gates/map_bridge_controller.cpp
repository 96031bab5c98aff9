/*
 * Defines the bridge's component type; its behaviour sits in the class and its base.
 */
#include "interactables/kinds/gates/map_bridge_controller.h"

#include "engine/scene/component_type.h"

namespace Game {

const ComponentType<MapBridgeController> mapBridgeControllerType;

}  // namespace Game
