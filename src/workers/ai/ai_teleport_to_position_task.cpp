#include "workers/ai/ai_teleport_to_position_task.h"

#include "workers/ai/ai_animation_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_worker_access.h"

namespace Game {

void AITeleportToPositionTask::Stop(IAIFacade& worker) {
    SetRunning(false);
    AIWorkerAccess::PlaceWorker(worker, _target);
    worker.GetAnimationController().SetState(EAIAnimationState::Staying, false);
}

}  // namespace Game
