/*
 * Registers the view's component type; its behaviour comes from WorkerView.
 */
#include "workers/additional/additional_worker_view.h"

#include "engine/scene/component_type.h"

namespace Game {

const ComponentType<AdditionalWorkerView> additionalWorkerViewType;

}  // namespace Game
