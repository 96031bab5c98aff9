/*
 * Picks the target of the walk home: the custom point if set, otherwise the worker's place.
 */
#include "workers/custom/custom_worker_controller.h"

#include "engine/scene/scene_object.h"

namespace Game {

Engine::Vector3 CustomWorkerController::GetWalkHomeTarget() const {
    return CustomHomePosition != nullptr ? CustomHomePosition->GetPosition() : GetWorkerPosition();
}

}  // namespace Game
