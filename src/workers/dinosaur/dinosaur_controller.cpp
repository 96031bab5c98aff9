/*
 * Queues the walk home of a plain dinosaur on its AI controller: a delay, a signal, the move, a
 * second signal and the entry into the home, all run later in that order.
 */
#include "workers/dinosaur/dinosaur_controller.h"

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "level/goals/worker_home_signals.h"
#include "map/buildings/worker_provider_building.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_move_to_position_task.h"
#include "workers/ai/ai_timeout_task.h"
#include "workers/worker.h"

namespace Game {

void DinosaurController::GoHomeTask(float delay) {
    if (GetHome() == nullptr) {
        const Engine::SceneObject* object = Worker().GetSceneObject();
        Log::TraceErrorFormat(GameLogTag::Manager,
                              "DinosaurController: Can't go Home, it has none. Worker: {0} [{1}], "
                              "Scene: {2}",
                              Worker().GetWorkerType(), object != nullptr ? object->GetName() : std::string(),
                              Engine::Scenes::GetActive().Name);
        return;
    }
    // Read before the delay starts, so a change of position during the wait does not shift the
    // goal.
    const Engine::Vector3 target = GetWalkHomeTarget();
    _aiController->PushTask(_aiTimeoutTaskFactory->Create(delay));
    PushStep([this] { _signalBus->Fire(WorkerMovingToHomeSignal{&Worker()}); });
    _aiController->PushTask(_aiMoveToPositionTaskFactory->Create(target, static_cast<float>(EMoveType::Empty), false));
    PushStep([this] { _signalBus->Fire(WorkerMovedToHomeSignal{&Worker()}); });
    // The home is asked for again when this step runs, as it may be gone after the delay and the
    // walk; then nothing is entered.
    PushStep([this] {
        if (IWorkerProviderBuilding* home = GetHome()) {
            home->WorkerEnter(Worker());
        }
    });
}

}  // namespace Game
