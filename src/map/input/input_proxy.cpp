/*
 * Describes the proxy's single field under the name "Target" and defines its component type.
 */
#include "map/input/input_proxy.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

const ComponentType<InputProxy> inputProxyType;

void InputProxy::Describe(Fields& fields) {
    fields("Target", Target);
}

}  // namespace Game
