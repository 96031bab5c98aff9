/*
 * Puts the pool of goal icons and the manager that draws from it into the same container, so that
 * the manager's injected pool can be resolved there.
 */
#include "fx/goals/fx_flying_goal_installer.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "fx/goals/fx_flying_goal.h"
#include "fx/goals/fx_flying_goal_manager.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

void FXFlyingGoalInstaller::Install(DiContainer& container, const Asset<Template>& goal, SceneObject* idleParent) {
    container.Bind<FXFlyingGoal::Pool>(BlueprintHandle(goal), PoolSettings{.InitialSize = 2}, idleParent,
                                       std::string("FXFlyingGoals"));
    container.Bind<FXFlyingGoalManager>();
}

}  // namespace Game
