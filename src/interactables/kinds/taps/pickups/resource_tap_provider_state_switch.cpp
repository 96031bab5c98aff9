/*
 * Steps a lever through its states and flips the providers in `SwitchTargets` with it. In state 0
 * three signals (a task's status, a bonus strike, another controller's state change) each lead to
 * `WakeUp`, which leaves state 0 if that controller's current state is one of the targets. After
 * that the handlers ignore their signals, and `OnInteractionFinished` is what moves the lever and
 * its providers, both by one step.
 */
#include "interactables/kinds/taps/pickups/resource_tap_provider_state_switch.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/object_signals.h"
#include "interactables/kinds/taps/pickups/resource_tap_provider_state_switchable.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

void ResourceTapProviderStateSwitch::Describe(Fields& fields) {
    StateController::Describe(fields);
    fields("SwitchTargets", SwitchTargets);
}

void ResourceTapProviderStateSwitch::Initialize() {
    StateController::Initialize();
    GetSignalBus().Subscribe(this, &ResourceTapProviderStateSwitch::OnTaskStatusChanged);
    GetSignalBus().Subscribe(this, &ResourceTapProviderStateSwitch::OnBonusApplied);
    GetSignalBus().Subscribe(this, &ResourceTapProviderStateSwitch::OnStateChangedGlobal);
}

void ResourceTapProviderStateSwitch::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    if (!IsDormant() || signal.Task == nullptr) {
        return;
    }
    // A task whose target is not a state controller fails the cast and leaves the lever asleep.
    if (const auto* controller = dynamic_cast<const IStateController*>(signal.Task->GetTarget())) {
        WakeUp(*controller);
    }
}

void ResourceTapProviderStateSwitch::OnStateChangedGlobal(const StateChangedGlobalSignal& signal) {
    // Its providers take no worker's task of their own, so the lever also wakes as soon as one of them starts.
    if (IsDormant() && signal.Controller != nullptr && signal.Controller != this) {
        WakeUp(*signal.Controller);
    }
}

void ResourceTapProviderStateSwitch::OnBonusApplied(const BonusAppliedSignal& signal) {
    if (!IsDormant() || signal.Type != BonusType::FireworksStrikeBonus || signal.Target == nullptr) {
        return;
    }
    if (const auto* controller = signal.Target->GetComponent<StateController>()) {
        WakeUp(*controller);
    }
}

// Expects the lever to be in state 0, which the signal handlers check before they call. A provider
// on its first set takes it from 0 to 1; one on its secondary set takes it a second step, to 2.
void ResourceTapProviderStateSwitch::WakeUp(const IStateController& controller) {
    const IState* current = controller.GetCurrentState();
    const auto target = std::ranges::find_if(SwitchTargets, [current](const ResourceTapProviderStateSwitchable* state) {
        // The null check keeps an empty entry in the list from matching a controller that has no
        // current state.
        return state != nullptr && static_cast<const IState*>(state) == current;
    });
    if (target == SwitchTargets.end()) {
        return;
    }
    NextState();
    if ((*target)->IsUseSecondarySet()) {
        NextState();
    }
}

// With three states the lever goes 0, 1, 2, 1, 2: from state 2 the next index would be 3, which is
// out of range, so it wraps to 1 and not to 0.
void ResourceTapProviderStateSwitch::NextState() {
    const int next = GetCurrentStateIndex() + 1;
    // Only its own icons and counters hear of it: to the level it is the same lever.
    StepQuietly(next < GetStatesCount() ? next : 1);
    GetSignalBus().Fire(StateChangedSignal{});
}

void ResourceTapProviderStateSwitch::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    // One step of the lever goes with one flip of each provider, so with three states the match
    // made in `WakeUp` holds: state 1 for the first set, state 2 for the secondary one.
    NextState();
    for (ResourceTapProviderStateSwitchable* target : SwitchTargets) {
        if (target != nullptr) {
            target->Switch();
        }
    }
    GetSignalBus().Fire(UpdateBonusSignal{BonusType::MultifunctionalHammer});
}

bool ResourceTapProviderStateSwitch::IsAvailableBonus() const {
    return StateController::IsAvailableBonus() && IsInteractable();
}

// True just when the lever cannot be worked: it has no base state, that state is not interactable,
// or its object is hidden in the hierarchy.
bool ResourceTapProviderStateSwitch::IsCountGoals() const {
    const BaseState* state = Current().Base;
    const bool isWorkable = state != nullptr && state->IsInteractable() && state->Object().IsActiveInHierarchy();
    return !isWorkable;
}

const ComponentType<ResourceTapProviderStateSwitch> resourceTapProviderStateSwitchType;

}  // namespace Game
