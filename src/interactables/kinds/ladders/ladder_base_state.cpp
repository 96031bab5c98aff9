/*
 * Replaces what a worker would do after the work with carrying a ladder away.
 * ProvisionCustomPostPipeline looks up the ladder place and a destination, empties the worker's
 * queue and fills it again in a fixed order: an idle step, the end of the task, the ladder place's
 * own steps if it has them, and the walk. It then moves the object to its next state.
 */
#include "interactables/kinds/ladders/ladder_base_state.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/ladders/ladder_place_state_controller.h"
#include "level/vocabulary/move_type.h"
#include "map/buildings/i_building_manager.h"
#include "map/buildings/worker_provider_building.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_move_to_object_task.h"
#include "workers/worker.h"

namespace Game {

LadderPlaceStateController* LadderBaseState::FindLadderPlace() const {
    // The first ladder place in the manager's order is taken; with none the result is null, which
    // the callers handle.
    for (IBuilding* building : _buildingManager->GetAllBuildings()) {
        if (auto* place = dynamic_cast<LadderPlaceStateController*>(building)) {
            return place;
        }
    }
    return nullptr;
}

Engine::SceneObject* LadderBaseState::FindDestination(LadderPlaceStateController* place) const {
    if (place != nullptr && place->IsPathAvailable()) {
        return &place->Object();
    }
    // Used both when there is no ladder place and when its path is closed. The home may be missing
    // too, and then there is no destination.
    IWorkerProviderBuilding* home =
        _buildingManager->GetBuildingForWorkerType(EWorkerType::Worker, ESubLevelType::Main);
    return home != nullptr ? home->GetSceneObject() : nullptr;
}

void LadderBaseState::ProvisionCustomPostPipeline(AIController& ai, const std::shared_ptr<Task>& task,
                                                  IAIFacade& worker, bool /*isPrimaryMode*/) {
    // The other workers of the task leave here with their queues untouched, and the object is
    // advanced only for the first.
    if (!task->IsFirstWorkerAssigned(dynamic_cast<IWorker*>(&worker))) {
        return;
    }
    LadderPlaceStateController* place = FindLadderPlace();
    Engine::SceneObject* destination = FindDestination(place);
    ai.Reset();
    // The reset drops the step that ends the task. The step that runs now leaves the queue with its first entry, so a
    // step that does nothing takes that place, and the task still ends before the carry.
    ai.PushTask(_aiFunctionTaskFactory->Create([](IAIFacade&) {}));
    // The step holds a shared pointer to the task, which keeps it alive until the step runs.
    ai.PushTask(_aiFunctionTaskFactory->Create(
        [this, task](IAIFacade&) { _taskManager->SetTaskStatus(*task, ETaskStatus::Done); }));
    if (place != nullptr && place->IsProvideCustomPipeline()) {
        place->ProvisionCustomPipeline(ai, task, worker, true);
    }
    if (destination != nullptr) {
        ai.PushTask(_aiMoveToObjectTaskFactory->Create(*destination, static_cast<float>(EMoveType::Ladder), true));
    }
    // Called directly and not as a queued step, so it does not wait for the walk to end.
    _stateController->NextState();
}

const ComponentType<LadderBaseState> ladderBaseStateType;

}  // namespace Game
