/*
 * Defines the component type; the state's behaviour comes from its base class.
 */
#include "interactables/kinds/production/resource_with_worker_provider_state.h"

#include "engine/scene/component_type.h"

namespace Game {

const ComponentType<ResourceWithWorkerProviderState> resourceWithWorkerProviderStateType;

}  // namespace Game
