/*
 * Opens or closes an object according to whether another object currently needs a kind of resource
 * it offers. Check does this at the start and on each global state change, comparing offered kinds
 * with the costs of interactable objects on the same sub-level. Apart from that, the task signals
 * let an actor table close the other tables in a return state while its own task runs. `Blocked`
 * keeps Check away from those tables meanwhile, and `_consumerExists` holds the last result with
 * which they are reopened.
 */
#include "interactables/kinds/consumers/consumers_checker.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/forward_state_controller.h"
#include "interactables/framework/handlers/handler_signals.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/delivery/custom_return_state.h"
#include "interactables/kinds/production/building/production_state.h"
#include "interactables/kinds/taps/effect_foreach_tap_state.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"

namespace Game {

void ConsumersChecker::Describe(Fields& fields) {
    fields("_offState", _offState);
    fields("_statesToCheck", _statesToCheck);
    fields("IsActorTable", IsActorTable);
}

void ConsumersChecker::Construct() {
    _signalBus->Subscribe(this, &ConsumersChecker::OnStateChanged);
    _signalBus->Subscribe(this, &ConsumersChecker::OnTaskCreated);
    _signalBus->Subscribe(this, &ConsumersChecker::OnTaskRemoved);
}

void ConsumersChecker::OnStart() {
    Check();
}

void ConsumersChecker::OnDestroy() {
    // The bus must not call a destroyed component, so all three subscriptions go at once.
    _signalBus->UnsubscribeAll(this);
}

void ConsumersChecker::OnStateChanged(const StateChangedGlobalSignal& /*signal*/) {
    Check();
}

bool ConsumersChecker::IsLeftAlone(const BaseState* state) const {
    // Another table's task holds this one closed; a check now could open it again.
    if (Blocked) {
        return true;
    }
    if (dynamic_cast<const Buildings::ProductionState*>(state) != nullptr ||
        dynamic_cast<const EffectForeachTapState*>(state) != nullptr) {
        return true;
    }
    // A return state is checked only on an actor table.
    return !IsActorTable && dynamic_cast<const CustomReturnState*>(state) != nullptr;
}

ResourceStacks ConsumersChecker::GetOfferedResources() const {
    // With no states listed, everything the controller provides counts, not just the gifts of its
    // current state.
    if (_statesToCheck.empty()) {
        return _stateController->GetAllProvidedResources();
    }
    ResourceStacks offered;
    for (const BaseState* state : _statesToCheck) {
        if (state != nullptr) {
            const ResourceStacks gives = state->GetProvidedResources();
            // Kinds may repeat in the list; that does not matter, as IsConsumer looks for any
            // match.
            offered.insert(offered.end(), gives.begin(), gives.end());
        }
    }
    return offered;
}

// Only the kinds count, not the counts.
bool ConsumersChecker::IsConsumer(const StateController& candidate, const ResourceStacks& offered) const {
    // An object that takes no work now, or stands on another sub-level, is no consumer even if its
    // cost would fit.
    if (!candidate.IsInteractable() || candidate.GetSubLevelType() != _stateController->GetSubLevelType()) {
        return false;
    }
    const ResourceStacks cost = candidate.GetCostResources();
    return std::ranges::any_of(offered, [&cost](const ResourceStack& give) {
        return std::ranges::any_of(
            cost, [&give](const ResourceStack& need) { return need.ResourceType == give.ResourceType; });
    });
}

bool ConsumersChecker::HasConsumers() const {
    const ResourceStacks offered = GetOfferedResources();
    // With nothing offered no candidate can match, so the object counts as having no consumers.
    return std::ranges::any_of(_interactableManager->GetInteractableTargets(), [&](IInteractableTarget* target) {
        const auto* candidate = dynamic_cast<const StateController*>(target);
        return candidate != nullptr && IsConsumer(*candidate, offered);
    });
}

void ConsumersChecker::Check() {
    auto* state = dynamic_cast<BaseState*>(_stateController->GetCurrentState());
    if (IsLeftAlone(state)) {
        return;
    }
    const bool hasConsumers = HasConsumers();
    // Acts only when the flag disagrees with the result. A nested check that finds them in
    // agreement switches nothing, which lets the chain of state changes come to rest.
    if (state != nullptr && hasConsumers && !state->IsInteractable()) {
        SwitchOn(*state);
    } else if (state != nullptr && !hasConsumers && state->IsInteractable()) {
        SwitchOff();
        // SwitchOff may have changed the current state, so it is fetched again before its flag is
        // remembered.
        state = dynamic_cast<BaseState*>(_stateController->GetCurrentState());
    }
    _consumerExists = state != nullptr && state->Interactable;
    _signalBus->Fire(OutlineUpdatedSignal{_stateController.Get()});
}

// The switch to state 0 checks again at once, nested, for the new state; the state found before it is marked after.
void ConsumersChecker::SwitchOn(BaseState& state) {
    // Only an object parked in its off state goes back to state 0; an actor table keeps its state
    // and just has its flag switched.
    if (_stateController->GetCurrentStateIndex() == _offState && !IsActorTable) {
        _stateController->SetState(0);
    }
    state.SetInteractable(true);
    MarkOutline(state);
}

void ConsumersChecker::SwitchOff() {
    // The task is cancelled while the controller is still in the state it was made for.
    _stateController->CancelTask();
    if (!IsActorTable) {
        _stateController->SetState(_offState);
    }
    // Fetched after the switch, so the flag goes to the off state, or on an actor table to the
    // state it never left.
    if (auto* current = dynamic_cast<BaseState*>(_stateController->GetCurrentState())) {
        current->SetInteractable(false);
        MarkOutline(*current);
    }
}

void ConsumersChecker::MarkOutline(BaseState& state) {
    _signalBus->Fire(OutlineUpdatedSignal{&state});
}

bool ConsumersChecker::IsOwnTask(const Task& task) const {
    // The cast makes both sides ITaskTarget pointers to the same part of the object. Tasks count
    // only when the controller is a ForwardStateController.
    return task.GetTarget() == static_cast<ITaskTarget*>(_stateController.Get()) &&
           dynamic_cast<const ForwardStateController*>(_stateController.Get()) != nullptr;
}

bool ConsumersChecker::IsInReturnState() const {
    return dynamic_cast<const CustomReturnState*>(_stateController->GetCurrentState()) != nullptr;
}

// Visits the checkers of other objects whose current state is a CustomReturnState; objects in
// another state or without a checker are passed over, as is this one.
template <class Visit>
void ConsumersChecker::ForOtherTablesInReturnState(Visit visit) const {
    for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        auto* other = dynamic_cast<StateController*>(target);
        auto* state = other != nullptr ? dynamic_cast<CustomReturnState*>(other->GetCurrentState()) : nullptr;
        ConsumersChecker* checker = state != nullptr ? other->Object().GetComponent<ConsumersChecker>() : nullptr;
        if (checker != nullptr && checker != this) {
            visit(*checker, *state);
        }
    }
}

void ConsumersChecker::OnTaskCreated(const TaskCreatedSignal& signal) {
    if (signal.Task == nullptr || !IsOwnTask(*signal.Task) || !IsInReturnState() || !IsActorTable) {
        return;
    }
    ForOtherTablesInReturnState([](ConsumersChecker& checker, BaseState& state) {
        // The flag goes up first, so that a check during the block returns before it can reopen
        // the table.
        checker.Blocked = true;
        state.SetInteractable(false);
    });
}

void ConsumersChecker::OnTaskRemoved(const TaskRemovedSignal& signal) {
    // Looser than on creation: an actor table may have left its return state by the time its task
    // goes, and must still release the others.
    if (signal.Task == nullptr || !IsOwnTask(*signal.Task) || (!IsInReturnState() && !IsActorTable)) {
        return;
    }
    ForOtherTablesInReturnState([](ConsumersChecker& checker, BaseState& state) {
        checker.Blocked = false;
        // Blocked checks return before updating `_consumerExists`, so this restores the result
        // from before the block.
        state.SetInteractable(checker._consumerExists);
    });
}

const ComponentType<ConsumersChecker> consumersCheckerType;

}  // namespace Game
