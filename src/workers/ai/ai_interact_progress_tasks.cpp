/*
 * Two steps for work whose end is decided by a progress test instead of a timer. Both report each
 * stroke to the target under their own name, "primary" or "other", and ask the test again
 * afterwards. Stop repeats the test to tell finished work from interrupted work, and calls the
 * matching action. Only the primary step reports the finish to the target.
 */
#include "workers/ai/ai_interact_progress_tasks.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_target.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_worker_access.h"

namespace Game {

namespace {

// The actions are optional; the progress test is called without such a check and must be set.
void Call(const AIWorkerAction& action, IAIFacade& worker) {
    if (action) {
        action(worker);
    }
}

}  // namespace

AIInteractProgressPrimaryTask::AIInteractProgressPrimaryTask(float interactionType, IInteractableTarget& target,
                                                             AIWorkerAction onSuccess, AIWorkerAction onFail,
                                                             CheckProgress checkProgress)
    : _interactionType(interactionType),
      _target(&target),
      _onSuccess(std::move(onSuccess)),
      _onFail(std::move(onFail)),
      _checkProgress(std::move(checkProgress)) {}

void AIInteractProgressPrimaryTask::Start(IAIFacade& worker) {
    SetRunning(true);
    AIWorkerAccess::StartWorking(worker, AIWorkerAccess::GetObjectPosition(*_target), _interactionType);
    _target->OnInteractionStarted();
}

bool AIInteractProgressPrimaryTask::Tick(IAIFacade& /*worker*/) {
    _target->OnInteractionProcessed("primary");
    // Tested after the stroke, so a stroke that completes the work ends the step in the same tick.
    return _checkProgress();
}

void AIInteractProgressPrimaryTask::Stop(IAIFacade& worker) {
    SetRunning(false);
    worker.GetAnimationController().SetState(EAIAnimationState::Staying, false);
    // The test alone decides the outcome: a step stopped from outside still counts as a success if
    // the work is done by then.
    if (!_checkProgress()) {
        Call(_onFail, worker);
        return;
    }
    Call(_onSuccess, worker);
    _target->OnInteractionFinished(1);
}

AIInteractProgressOtherTask::AIInteractProgressOtherTask(float interactionType, IInteractableTarget& target,
                                                         AIWorkerAction onFail, CheckProgress checkProgress)
    : _interactionType(interactionType),
      _target(&target),
      _onFail(std::move(onFail)),
      _checkProgress(std::move(checkProgress)) {}

void AIInteractProgressOtherTask::Start(IAIFacade& worker) {
    SetRunning(true);
    if (_checkProgress()) {
        // Remembered so that Tick ends at once and Stop reports no failure, whatever the test says
        // later. The target is never told of a start.
        _forceExit = true;
        return;
    }
    if (_target->GetSceneObject() != nullptr) {
        AIWorkerAccess::FaceTowards(worker, AIWorkerAccess::GetObjectPosition(*_target));
    }
    IAIAnimationController& animation = worker.GetAnimationController();
    animation.SetState(EAIAnimationState::Working, false);
    animation.SetInteractAnimation(_interactionType);
    _target->OnInteractionStarted();
}

bool AIInteractProgressOtherTask::Tick(IAIFacade& /*worker*/) {
    // Checked before the stroke, because another worker may have finished the work, or the object
    // may be gone, since the last tick.
    if (_forceExit || _checkProgress() || _target->GetSceneObject() == nullptr) {
        return true;
    }
    _target->OnInteractionProcessed("other");
    return _checkProgress();
}

void AIInteractProgressOtherTask::Stop(IAIFacade& worker) {
    SetRunning(false);
    worker.GetAnimationController().SetState(EAIAnimationState::Staying, false);
    // A target that lost its object before the work was done also ends here as a failure.
    if (!_checkProgress() && !_forceExit) {
        Call(_onFail, worker);
    }
}

}  // namespace Game
