/*
 * Keeps two lists of targets for the goal kinds built on it: the full one stays as found, while
 * the alive one shrinks as targets are removed by scene object or by identity.
 */
#include "level/goals/goal_base.h"

#include <algorithm>

#include "level/goals/goal_target.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

// The alive list copies the member, since the parameter has been moved from by then; this relies
// on _goalTargets being declared first.
GoalBase::GoalBase(std::vector<IGoalTarget*> targets, Look look)
    : _icon(std::move(look.Icon)),
      _multiplier(look.Multiplier),
      _hidden(look.IsHidden),
      _goalTargets(std::move(targets)),
      _aliveGoalTargets(_goalTargets) {}

void GoalBase::Visible(bool /*sendUpdate*/) {
    _hidden = false;
}

bool GoalBase::RemoveAliveTarget(const Engine::SceneObject& object) {
    const auto found = std::ranges::find_if(_aliveGoalTargets, [&object](const IGoalTarget* target) {
        return target->IsCountGoals() && target->GetSceneObject() == &object;
    });
    if (found == _aliveGoalTargets.end()) {
        return false;
    }
    // Erasing shifts the elements, so the pointer is copied out first instead of comparing against
    // a slot that may be overwritten.
    const IGoalTarget* removed = *found;
    std::erase(_aliveGoalTargets, removed);
    return true;
}

const Engine::SceneObject* GoalBase::FinishingBonusTarget(const BonusAppliedSignal& signal) {
    const bool isFinishing =
        signal.Type == BonusType::MultifunctionalHammer || signal.Type == BonusType::FireworksStrikeBonus;
    return isFinishing ? signal.Target : nullptr;
}

bool GoalBase::RemoveAliveTarget(const IGoalTarget& target) {
    return std::erase(_aliveGoalTargets, &target) > 0;
}

}  // namespace Game
