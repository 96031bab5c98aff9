/*
 * Searches the goal manager's goals on entry for ids equal to GoalTag, makes those visible and
 * finishes. An empty tag or a null manager skips the search.
 */
#include "scripting/actions/objects/activate_goal.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "level/goals/goal.h"
#include "level/goals/goal_manager.h"

namespace Game {

namespace {

const GraphActionType<ActivateGoal> activateGoalType;

}  // namespace

void ActivateGoal::Describe(Fields& fields) {
    fields("GoalTag", GoalTag);
}

void ActivateGoal::SetOption(DiContainer& container) {
    _goalManager = container.TryResolve<GoalManager>();
}

void ActivateGoal::Dispose() {
    _goalManager = nullptr;
}

void ActivateGoal::OnEnter() {
    if (!GoalTag.empty() && _goalManager) {
        // The loop does not stop at a match, so goals that share the id are all revealed.
        for (IGoal* goal : _goalManager->GetAllGoals()) {
            if (goal->GetId() == GoalTag) {
                goal->Visible(true);
            }
        }
    }
    Finish();
}

}  // namespace Game
