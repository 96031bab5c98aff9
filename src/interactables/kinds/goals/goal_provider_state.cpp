/*
 * Reports a finished goal in ways that are switched separately: icons for given resources, an
 * event at once, and an icon whose arrival fires the event. Construct prepares the resource count
 * and the effect list. CountGoal then runs from Enter or from OnInteractionFinished, as
 * `CountOnEnter` decides, and reads what was prepared.
 */
#include "interactables/kinds/goals/goal_provider_state.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tweens.h"
#include "fx/goals/fx_flying_goal_manager.h"
#include "fx/goals/goal_effect_map_entity.h"
#include "interactables/framework/i_state_controller.h"
#include "level/goals/goal_signals.h"
#include "level/goals/goal_target.h"

namespace Game {

namespace {

constexpr float IconInterval = 0.25f;

}  // namespace

void GoalProviderState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("IsGoalEvent", IsGoalEvent);
    fields("IsGoalDropInUi", IsGoalDropInUi);
    fields("CountOnEnter", CountOnEnter);
    fields("GoalCompleteEffects", GoalCompleteEffects);
}

void GoalProviderState::Construct() {
    BaseState::Construct();
    _count = 0;
    // The gift is listed in the balance of the state before this one. With no such state, no
    // record or an empty list the count stays 0 and no resource icons fly; otherwise the first
    // entry alone sets it.
    const auto* previous = dynamic_cast<const BaseState*>(_stateController->GetPreviousState(*this));
    const Game::BalanceSettings* balance = previous != nullptr ? previous->GetBalanceSettings() : nullptr;
    if (balance != nullptr && !balance->Give.empty()) {
        _count = balance->Give.front().ResourceCount;
    }
    // Empty slots are dropped once here, because CountGoal calls each effect without a null check.
    std::erase(GoalCompleteEffects, nullptr);
}

void GoalProviderState::Enter() {
    BaseState::Enter();
    if (CountOnEnter) {
        CountGoal();
    }
}

void GoalProviderState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    if (!CountOnEnter) {
        CountGoal();
    }
}

void GoalProviderState::CountGoal() {
    const std::string tag = _goalTarget->GetGoalTag();
    // With the return home on, the worker carries the gift to the counter itself.
    if (!tag.empty() && _count > 0 && !_isReturnHome) {
        // The empty action means that these icons only show the gift; they fire no goal event.
        DropGoal(tag, _count, {});
    }
    if (IsGoalEvent) {
        FireGoalEvent(tag);
    }
    if (IsGoalDropInUi) {
        // The callback keeps its own copy of the tag, since it can run after this method has
        // returned.
        DropGoal(tag, 1, [this, tag] { FireGoalEvent(tag); });
    }
    for (GoalEffectMapEntity* effect : GoalCompleteEffects) {
        effect->PlayEffect();
    }
}

void GoalProviderState::DropGoal(const std::string& goalTag, int count, std::function<void()> action) {
    TweenSequence icons = Tweens::Sequence(this);
    // Each icon is followed by a pause, so three icons start at 0, 0.25 and 0.5 seconds. A count
    // of 0 adds no steps.
    for (int icon = 0; icon < count; ++icon) {
        icons = icons.AppendCallback([this, goalTag, action] {
            if (_fxFlyingGoalManager) {
                _fxFlyingGoalManager->DropGoalInUi(Object().GetPosition(), goalTag, action);
            } else if (action) {
                // A scope without the level's effects has nothing to fly; the goal still counts.
                action();
            }
        });
        icons = icons.AppendInterval(IconInterval);
    }
}

void GoalProviderState::FireGoalEvent(const std::string& goalTag) {
    _signalBus->Fire(GoalEventSignal{.String = goalTag, .GoalTarget = _goalTarget.Get(), .UnHideHidden = true});
}

const ComponentType<GoalProviderState> goalProviderStateType;

}  // namespace Game
