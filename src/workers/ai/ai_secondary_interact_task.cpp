#include "workers/ai/ai_secondary_interact_task.h"

#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_target.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_worker_access.h"
#include "workers/ai/hungry_provider.h"

namespace Game {

AISecondaryInteractTask::AISecondaryInteractTask(float interactionTime, float interactionType,
                                                 IInteractableTarget& target, IAIFacade& worker,
                                                 std::shared_ptr<Task> task)
    : AITimedInteraction(interactionTime, interactionType, target, worker, std::move(task)) {}

void AISecondaryInteractTask::Start(IAIFacade& worker) {
    BeginTiming();
    SetRunning(true);
    const Engine::Vector3 point = AIWorkerAccess::GetObjectPosition(GetTarget());
    AIWorkerAccess::StartWorking(worker, point, GetInteractionType());
}

bool AISecondaryInteractTask::Tick(IAIFacade& /*worker*/) {
    return AdvanceTime();
}

void AISecondaryInteractTask::Stop(IAIFacade& worker) {
    EndTiming();
    SetRunning(false);
    worker.GetAnimationController().SetState(EAIAnimationState::Staying, false);
}

AISecondaryInteractHungryTask::AISecondaryInteractHungryTask(IHungryProvider& provider, float interactionTime,
                                                             float interactionType, IInteractableTarget& target,
                                                             IAIFacade& worker, std::shared_ptr<Task> task)
    : AISecondaryInteractTask(interactionTime, interactionType, target, worker, std::move(task)),
      _provider(&provider) {}

void AISecondaryInteractHungryTask::Stop(IAIFacade& worker) {
    AISecondaryInteractTask::Stop(worker);
    if (auto* target = dynamic_cast<IInteractableTarget*>(_provider)) {
        target->OnInteractionFinished(1);
    }
}

}  // namespace Game
