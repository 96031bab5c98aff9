#include "content/icons/ui_icon_locator.h"

#include "level/goals/goal.h"

namespace Game {

void IUIIconLocator::GetGoalIconAsync(const IGoal& goal, Callback callback) {
    GetGoalIconAsync(goal.GetGoalIcon(), std::move(callback));
}

}  // namespace Game
