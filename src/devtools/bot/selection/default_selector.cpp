#include "devtools/bot/selection/default_selector.h"

#include <algorithm>

#include "devtools/bot/selection/bot_target_view.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/chains/block_object_toggle_state.h"
#include "interactables/kinds/cooldowns/cooldown_state_controller.h"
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
/// An object on a timer: it will move on by itself.
constexpr int TimedObjectScore = -5;
/// A way to a floor where no goal waits any more comes after every way that leads to one: two lower floors with a way
/// down between them would otherwise send the crew to and fro below while the goals that are left wait above.
constexpr int StaircaseToDoneFloorScore = -3;
/// A switch thrown by hand, as a turnstile that opens another when swung shut, is the last thing to do: it is thrown
/// once nothing on this side is left to work.
constexpr int HandSwitchScore = -20;

/// Whether a goal still waits for an object of that floor that is not yet in its last state.
bool HasGoalWorkOn(DiContainer& level, ESubLevelType floor) {
    for (const IGoal* goal : level.Resolve<GoalManager>().GetCurrentGoals()) {
        for (IGoalTarget* target : goal->IsComplete() ? std::vector<IGoalTarget*>{} : goal->GetAliveGoalTargets()) {
            const auto* controller = dynamic_cast<const StateController*>(target);
            if (controller != nullptr && controller->GetInitSubLevelType() == floor && !controller->IsLastState()) {
                return true;
            }
        }
    }
    return false;
}

/// After the ordinary work: a way down first, then the ways up and the stairs' feet, which are homes; last a way to a
/// floor whose goals are done.
int StaircaseScore(DiContainer& level, IInteractableTarget* target) {
    const auto* staircase = dynamic_cast<StaircaseEntity*>(target);
    if (staircase == nullptr) {
        return 0;
    }
    if (!HasGoalWorkOn(level, staircase->TargetSubLevel())) {
        return StaircaseToDoneFloorScore;
    }
    if (dynamic_cast<StaircaseBuildingEntity*>(target)) {
        return StaircaseUpScore;
    }
    const ESubLevelType shown = level.Resolve<SubLevelManager>().GetSubLevelType();
    return staircase->TargetSubLevel() > shown ? StaircaseDownScore : StaircaseUpScore;
}

/// A timer that blocks a random source in turn ranks with that source; any other timer before it.
int CooldownScore(const CooldownStateController& cooldown) {
    for (IState* state : cooldown.GetStates()) {
        if (const auto* toggle = dynamic_cast<const BlockObjectToggleState*>(state)) {
            const StateController* blocked = toggle->GetTargetObject();
            const bool blocksRandomSource = blocked != nullptr && !blocked->IsDestroyed() &&
                                            dynamic_cast<RestoreablePlatformRandomState*>(blocked->GetCurrentState());
            return blocksRandomSource ? RandomSourceScore : TimedObjectScore;
        }
    }
    return TimedObjectScore;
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
    if (BotTargetView::IsTargetOfUnfinishedGoal(level, target)) {
        return GoalScore;
    }
    if (BotTargetView::CurrentStateAs<RestoreablePlatformRandomState>(target)) {
        return RandomSourceScore;
    }
    if (BotTargetView::CurrentStateAs<TapableSwitchState>(target)) {
        return HandSwitchScore;
    }
    if (const auto* cooldown = dynamic_cast<CooldownStateController*>(target)) {
        return CooldownScore(*cooldown);
    }
    return StaircaseScore(level, target);
}

}  // namespace Game
