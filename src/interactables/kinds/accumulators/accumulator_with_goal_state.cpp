/*
 * Adds one goal signal to an accumulator's exit, carrying both the object's goal tag and the
 * target itself.
 */
#include "interactables/kinds/accumulators/accumulator_with_goal_state.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "level/goals/goal_signals.h"
#include "level/goals/goal_target.h"

namespace Game {

void AccumulatorWithGoalState::Exit() {
    // Goes out before the base class does its own exit work.
    _signalBus->Fire(GoalEventSignal{.String = _goalTarget->GetGoalTag(), .GoalTarget = _goalTarget.Get()});
    AccumulatorState::Exit();
}

const ComponentType<AccumulatorWithGoalState> accumulatorWithGoalStateType;

}  // namespace Game
