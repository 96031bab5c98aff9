/*
 * Defines the component type of a view whose code is all inline.
 */
#include "workers/custom/custom_worker_hungry_view.h"

#include "engine/scene/component_type.h"

namespace Game {

const ComponentType<CustomWorkerHungryView> customWorkerHungryViewType;

}  // namespace Game
