/*
 * Queues the cloud's two kinds of trip as AI tasks. The way to work is one drag-and-drop task to
 * the object's position, while the way home is a teleport between the moving-home and moved-home
 * signals, with the entry into the home last.
 */
#include "workers/cloud/cloud_controller.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "level/goals/worker_home_signals.h"
#include "map/buildings/worker_provider_building.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_drag_and_drop_task.h"
#include "workers/ai/ai_teleport_to_position_task.h"
#include "workers/worker.h"
#include "workers/worker_facade.h"

namespace Game {

void CloudController::CustomMovementAITask(const std::shared_ptr<Task>& task) {
    const Engine::SceneObject* object = task->GetTarget()->GetSceneObject();
    if (object == nullptr || !_workerFacade) {
        return;
    }
    _aiController->PushTask(_aiDragAndDropTaskFactory->Create(*_aiFacade, object->GetPosition(),
                                                              _workerFacade->GetSpeed(), _workerFacade->GetEpsilon()));
}

void CloudController::GoHomeTask(float /*delay*/) {
    // The place is read when the trip is queued, not when the queue reaches the teleport.
    const Engine::Vector3 homeSlot = GetWorkerPosition();
    PushStep([this] { _signalBus->Fire(WorkerMovingToHomeSignal{&Worker()}); });
    _aiController->PushTask(_aiTeleportToPositionTaskFactory->Create(homeSlot.XY()));
    PushStep([this] { _signalBus->Fire(WorkerMovedToHomeSignal{&Worker()}); });
    PushStep([this] {
        // The home is looked up only as this step runs; with none, the entry is skipped.
        if (IWorkerProviderBuilding* home = GetHome()) {
            home->WorkerEnter(Worker());
        }
    });
}

}  // namespace Game
