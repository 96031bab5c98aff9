/*
 * Lets the target's tap state decide how long the work lasts. The state is looked up once, at
 * construction, and each tick asks it for new taps and for the end. The target hears of the start
 * in Start and of the finish in Stop.
 */
#include "workers/ai/ai_fast_interact_task.h"

#include <limits>

#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/providers/tap_interaction.h"
#include "interactables/framework/state.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_worker_access.h"

namespace Game {
namespace {

ITapInteraction* CurrentTapInteraction(IInteractableTarget& target) {
    const auto* controller = dynamic_cast<const IStateController*>(&target);
    // Null both for a target without states and for a current state that takes no taps; Tick then
    // ends the step at once.
    return controller != nullptr ? dynamic_cast<ITapInteraction*>(controller->GetCurrentState()) : nullptr;
}

}  // namespace

AIFastInteractTask::AIFastInteractTask(float interactionType, IInteractableTarget& target)
    : _interactionType(interactionType), _target(&target), _state(CurrentTapInteraction(target)) {}

void AIFastInteractTask::Start(IAIFacade& worker) {
    SetRunning(true);
    AIWorkerAccess::StartWorking(worker, AIWorkerAccess::GetObjectPosition(*_target), _interactionType);
    _target->OnInteractionStarted();
}

bool AIFastInteractTask::Tick(IAIFacade& worker) {
    if (_state == nullptr) {
        return true;
    }
    if (_state->Tapping()) {
        // Set again for a tap even though the worker is already working, so that the stroke can
        // repeat.
        worker.GetAnimationController().SetState(EAIAnimationState::Working, false);
    }
    return _state->IsEndInteraction();
}

void AIFastInteractTask::Stop(IAIFacade& /*worker*/) {
    SetRunning(false);
    _target->OnInteractionFinished(1);
}

float AIFastInteractTask::LastTime() const {
    return std::numeric_limits<float>::max();
}

}  // namespace Game
