/*
 * Plays work at a target for a fixed time, reading nothing from the target but its position. Start
 * begins the animation, Tick spends the time and Stop returns the worker to standing.
 */
#include "workers/ai/ai_fake_interact_task.h"

#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_target.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_worker_access.h"

namespace Game {

AIFakeInteractTask::AIFakeInteractTask(float duration, float interactionType, IInteractableTarget& target,
                                       IAIFacade& /*worker*/)
    : _timeout(duration), _interactionType(interactionType), _target(&target) {}

void AIFakeInteractTask::Start(IAIFacade& worker) {
    SetRunning(true);
    const Engine::Vector3 point = AIWorkerAccess::GetObjectPosition(*_target);
    AIWorkerAccess::StartWorking(worker, point, _interactionType);
}

bool AIFakeInteractTask::Tick(IAIFacade& /*worker*/) {
    _timeout -= Time::Delta();
    // Zero itself does not end the step: 1 second in ticks of 0.5 ends on the third. LastTime
    // returns this same field, so it shrinks too.
    return _timeout < 0;
}

void AIFakeInteractTask::Stop(IAIFacade& worker) {
    SetRunning(false);
    worker.GetAnimationController().SetState(EAIAnimationState::Staying, false);
}

}  // namespace Game
