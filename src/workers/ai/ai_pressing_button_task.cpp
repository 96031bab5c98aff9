#include "workers/ai/ai_pressing_button_task.h"

#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_target.h"
#include "level/vocabulary/level_enums.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_worker_access.h"
#include "workers/ai/producing_provider.h"

namespace Game {

AIPressingButtonTask::AIPressingButtonTask(IProducingProvider& producer, IInteractableTarget& target)
    : _producer(&producer), _target(&target) {}

void AIPressingButtonTask::Start(IAIFacade& worker) {
    SetRunning(true);
    _target->OnInteractionStarted();
    const Engine::Vector3 point = AIWorkerAccess::GetObjectPosition(*_target);
    AIWorkerAccess::StartWorking(worker, point, static_cast<float>(EInteractionType::Button));
}

bool AIPressingButtonTask::Tick(IAIFacade& /*worker*/) {
    return _producer->IsEmpty();
}

void AIPressingButtonTask::Stop(IAIFacade& worker) {
    SetRunning(false);
    worker.GetAnimationController().SetState(EAIAnimationState::Staying, false);
    _producer->SetEmpty();
    _target->OnInteractionFinished(1);
}

}  // namespace Game
