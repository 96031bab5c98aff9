/*
 * Binds the pool of likes and their manager in one call, with the template and the idle parent
 * supplied by the caller.
 */
#include "fx/icons/fx_like_manager_installer.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "fx/icons/fx_like.h"
#include "fx/icons/fx_like_manager.h"
#include "ui/framework/canvas/ui_global_canvas.h"

namespace Game {

void FXLikeManagerInstaller::Install(DiContainer& container, const Asset<Template>& like, SceneObject* idleParent) {
    container.Bind<FXLike::Pool>(BlueprintHandle(like), PoolSettings{.InitialSize = 1}, idleParent,
                                 std::string("FXWinItems"));
    // The manager injects `FXLike::Pool`, the type bound just above.
    container.Bind<FXLikeManager>();
}

}  // namespace Game
