/*
 * Binds a pool of flying icons and the manager that draws from it, so an installer needs one call
 * for both.
 */
#include "fx/icons/fx_flying_icon_manager_installer.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "fx/icons/fx_flying_icon.h"
#include "fx/icons/fx_flying_icon_manager.h"
#include "ui/framework/canvas/ui_global_canvas.h"

namespace Game {

void FXFlyingIconManagerInstaller::Install(DiContainer& container, const Asset<Template>& icon,
                                           SceneObject* idleParent) {
    // The pool is bound under the type that the manager injects, so the two binds belong together.
    container.Bind<FXFlyingIcon::Pool>(BlueprintHandle(icon), PoolSettings{.InitialSize = 1}, idleParent,
                                       std::string("FXWinItems"));
    container.Bind<FXFlyingIconManager>();
}

}  // namespace Game
