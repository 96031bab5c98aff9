/*
 * Fires a GoalEventSignal with the event's name and the UnHideHiddenGoal choice on entry, then
 * finishes. SetOption must supply the bus first.
 */
#include "scripting/actions/objects/fsm_goal_event_completed.h"

#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "level/goals/goal_signals.h"

namespace Game {

namespace {

const GraphActionType<FSMGoalEventCompleted> fSMGoalEventCompletedType;

}  // namespace

void FSMGoalEventCompleted::Describe(Fields& fields) {
    fields("GoalEvent", GoalEvent);
    fields("UnHideHiddenGoal", UnHideHiddenGoal);
}

void FSMGoalEventCompleted::SetOption(DiContainer& container) {
    _signalBus = &container.GetSignalBus();
}

void FSMGoalEventCompleted::Dispose() {
    _signalBus = nullptr;
}

void FSMGoalEventCompleted::OnEnter() {
    // An empty name is not announced. The signal that does go out has a null GoalTarget, so it
    // names no particular object.
    if (!GoalEvent.empty() && _signalBus) {
        _signalBus->Fire(GoalEventSignal{.String = GoalEvent, .GoalTarget = nullptr, .UnHideHidden = UnHideHiddenGoal});
    }
    Finish();
}

}  // namespace Game
