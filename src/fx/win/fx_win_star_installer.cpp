/*
 * Binds two separate pools over the same star template, then the manager that draws on both.
 */
#include "fx/win/fx_win_star_installer.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "fx/win/fx_win_star.h"
#include "fx/win/fx_win_star_manager.h"
#include "ui/framework/canvas/ui_global_canvas.h"

namespace Game {

void FXWinStarInstaller::Install(DiContainer& container, const Asset<Template>& star, SceneObject* idleParent) {
    container.Bind<FXWinStar::Pool>(BlueprintHandle(star), PoolSettings{.InitialSize = 1}, idleParent,
                                    std::string("FXWinItems"));
    // Same template and settings as the first pool; the distinct type lets each be injected on its
    // own, and the name sets its layer apart.
    container.Bind<FXWinStar::PoolSecond>(BlueprintHandle(star), PoolSettings{.InitialSize = 1}, idleParent,
                                          std::string("FXWinStar"));
    container.Bind<FXWinStarManager>();
}

}  // namespace Game
