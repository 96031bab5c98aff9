#include "devtools/bot/selection/default_selector.h"

#include <algorithm>

#include "devtools/bot/selection/bot_target_view.h"
#include "interactables/kinds/random/restoreable_platform_random_state.h"
#include "interactables/kinds/staircases/staircase_building_entity.h"
#include "interactables/kinds/taps/tapable_switch_state.h"
#include "level/goals/goal.h"
#include "level/goals/goal_manager.h"
#include "level/goals/goal_target.h"
#include "level/sublevels/sub_level_manager.h"

namespace Game {

namespace {

constexpr int GoalScore = 50;
constexpr int RandomSourceScore = -10;
constexpr int StaircaseDownScore = -1;
constexpr int StaircaseUpScore = -2;
/// A switch thrown by hand, as a turnstile that opens another when swung shut, is the last thing to do: it is thrown
/// once nothing on this side is left to work.
constexpr int HandSwitchScore = -20;

bool IsTargetOfUnfinishedGoal(DiContainer& level, IInteractableTarget* target) {
    const auto* goalTarget = dynamic_cast<const IGoalTarget*>(target);
    if (goalTarget == nullptr) {
        return false;
    }
    const std::vector<IGoal*>& goals = level.Resolve<GoalManager>().GetCurrentGoals();
    return std::ranges::any_of(
        goals, [goalTarget](const IGoal* goal) { return !goal->IsComplete() && goal->HasTarget(*goalTarget); });
}

/// After the ordinary work: a way down first, then the ways up and the stairs' feet, which are homes.
int StaircaseScore(DiContainer& level, IInteractableTarget* target) {
    if (dynamic_cast<StaircaseBuildingEntity*>(target)) {
        return StaircaseUpScore;
    }
    const auto* staircase = dynamic_cast<StaircaseEntity*>(target);
    if (staircase == nullptr) {
        return 0;
    }
    const ESubLevelType shown = level.Resolve<SubLevelManager>().GetSubLevelType();
    return staircase->TargetSubLevel() > shown ? StaircaseDownScore : StaircaseUpScore;
}

}  // namespace

IInteractableTarget* DefaultSelector::Select(DiContainer& level, const std::vector<IInteractableTarget*>& targets) {
    IInteractableTarget* best = nullptr;
    int bestScore = 0;
    for (IInteractableTarget* target : targets) {
        const int score = Score(level, target);
        if (best == nullptr || score > bestScore) {
            best = target;
            bestScore = score;
        }
    }
    return best;
}

int DefaultSelector::Score(DiContainer& level, IInteractableTarget* target) {
    if (IsTargetOfUnfinishedGoal(level, target)) {
        return GoalScore;
    }
    if (BotTargetView::CurrentStateAs<RestoreablePlatformRandomState>(target)) {
        return RandomSourceScore;
    }
    if (BotTargetView::CurrentStateAs<TapableSwitchState>(target)) {
        return HandSwitchScore;
    }
    // TODO: score a CooldownStateController -5, or -10 when it blocks a random restorable source, once that kind is
    // built.
    return StaircaseScore(level, target);
}

}  // namespace Game
