/*
 * Defines the namespace-scope constant that makes `HostContext` known as a component type.
 */
#include "core/context/host_context.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"

namespace Game {

const ComponentType<HostContext> hostContextType;

}  // namespace Game
