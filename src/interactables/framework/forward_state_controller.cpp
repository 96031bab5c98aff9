/*
 * Moves an object forward through its list of states and answers whether it still has work or
 * still blocks its way point. OnInteractionFinished and ToEndState both advance through NextState,
 * so the layer change is made on either route. The queries read the current, next or last state
 * and change nothing.
 */
#include "interactables/framework/forward_state_controller.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"

namespace Game {

const ComponentType<ForwardStateController> forwardStateControllerType;

void ForwardStateController::Describe(Fields& fields) {
    StateController::Describe(fields);
    fields("LastStateOnDownLayer", LastStateOnDownLayer);
}

void ForwardStateController::NextState() {
    StateController::NextState();
    if (IsLastState() && LastStateOnDownLayer) {
        SinkLayers();
    }
}

void ForwardStateController::ToEndState() {
    while (!IsLastState()) {
        NextState();
    }
    if (IsInteractable()) {
        NextState();
    }
}

void ForwardStateController::OnInteractionFinished(int multiplier) {
    // Asked before the finish, which may move the controller.
    const BaseState* finished = Current().Base;
    const bool movesItself = finished != nullptr && finished->IsAdvancingItself();
    StateController::OnInteractionFinished(multiplier);
    const BaseState* now = Current().Base;
    // Read again after the base call, which may have changed the current state. On the last state
    // the delivery exception does not apply, so NextState still runs there unless the finished
    // state moves itself.
    const bool deliveryAdvances = now != nullptr && now->IsAdvancedOnDelivery() && !IsLastState();
    if (!movesItself && !deliveryAdvances) {
        NextState();
    }
    UpdateBonusTargets();
}

bool ForwardStateController::IsCountGoals() const {
    const IInteractableTarget* target = Current().Interactable;
    const IState* state = GetCurrentState();
    const bool stillToWork = target != nullptr && target->IsInteractable() && state != nullptr &&
                             state->GetSceneObject()->IsActiveInHierarchy();
    return !stillToWork;
}

bool ForwardStateController::IsAvailableBonus() const {
    return StateController::IsAvailableBonus() && IsInteractable();
}

bool ForwardStateController::IsPathWillUnblocked() const {
    // With three states and index 2 current, next is 3, nothing is left to block, and the answer
    // is true. At index 1 the settings of state 2 decide, and a state without a Base counts as
    // blocking.
    const int next = GetCurrentStateIndex() + 1;
    if (next >= GetStatesCount()) {
        return true;
    }
    const BaseState* state = GetStates()[next]->GetCapabilities().Base;
    return state != nullptr && !state->PathSettings.Attached;
}

bool ForwardStateController::IsPathWillBeUnlockedDuringGameplay() const {
    if (GetStatesCount() == 0) {
        return true;
    }
    const BaseState* last = GetStates().back()->GetCapabilities().Base;
    // Here a missing Base counts as unblocked, the reverse of IsPathWillUnblocked.
    return last == nullptr || last->IsInteractable() || !last->PathSettings.Attached;
}

}  // namespace Game
