/*
 * Runs timed work and makes sure the target hears of either a finish or a cancellation. Tick
 * reports the finish when the time is up and marks the stop as normal; Stop reports a cancellation
 * if that mark is absent. The hungry variant adds a report to its hunger provider after the shared
 * stop.
 */
#include "workers/ai/ai_interact_task.h"

#include "engine/scene/scene_object.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/providers/fx_settings_provider.h"
#include "interactables/framework/state.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_view_controller.h"
#include "workers/ai/ai_worker_access.h"
#include "workers/ai/hungry_provider.h"

namespace Game {

AIInteractTask::AIInteractTask(float interactionTime, float interactionType, IInteractableTarget& target,
                               IAIFacade& worker, std::shared_ptr<Task> task)
    : AITimedInteraction(interactionTime, interactionType, target, worker, std::move(task)) {}

void AIInteractTask::Start(IAIFacade& worker) {
    BeginTiming();
    // Cleared on each start, so a finish from an earlier run cannot hide a cancellation.
    _normalStop = false;
    SetRunning(true);
    AIWorkerAccess::StartWorking(worker, GetFacingPoint(), GetInteractionType());
    GetTarget().OnInteractionStarted();
}

bool AIInteractTask::Tick(IAIFacade& /*worker*/) {
    if (!AdvanceTime()) {
        return false;
    }
    // Stop reads this to tell a finished step from an interrupted one.
    _normalStop = true;
    GetTarget().OnInteractionFinished(1);
    return true;
}

void AIInteractTask::Stop(IAIFacade& worker) {
    if (!_normalStop) {
        // The booster effect belongs to finished work only: a multiplier of 2 shows it, while 1 or
        // a cancelled step does not.
        GetTarget().OnInteractionCancelled();
    } else if (GetMultiplier() > 1) {
        if (IAIViewController* view = worker.GetViewController()) {
            view->ShowBoosterEffect(GetEffectPosition());
        }
    }
    EndTiming();
    SetRunning(false);
    worker.GetAnimationController().SetState(EAIAnimationState::Staying, false);
}

// Prefers the position of the target's current state, and falls back to the object's own when the
// target has no states or none is current.
Engine::Vector3 AIInteractTask::GetFacingPoint() const {
    if (const auto* controller = dynamic_cast<const IStateController*>(&GetTarget())) {
        if (const IState* state = controller->GetCurrentState()) {
            return state->GetPosition();
        }
    }
    return AIWorkerAccess::GetObjectPosition(GetTarget());
}

Engine::Vector3 AIInteractTask::GetEffectPosition() const {
    if (const auto* effects = dynamic_cast<const IFXSettingsProvider*>(&GetTarget())) {
        return effects->GetFXPosition();
    }
    return AIWorkerAccess::GetObjectPosition(GetTarget());
}

void AIInteractHungryTask::Stop(IAIFacade& worker) {
    AIInteractTask::Stop(worker);
    // A cross-cast between interfaces: a provider that is not also an interactable target gives
    // null and gets no report.
    if (auto* target = dynamic_cast<IInteractableTarget*>(_hungryProvider.Get())) {
        target->OnInteractionFinished(1);
    }
}

}  // namespace Game
