/*
 * Binds the arrow pool, which starts with two copies of the template, and the manager that spawns
 * from it, into the container the caller passes in.
 */
#include "fx/arrow/fx_arrow_installer.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "fx/arrow/fx_arrow_manager.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

void FXArrowInstaller::Install(DiContainer& container, const Asset<Template>& arrow, SceneObject* idleParent) {
    container.Bind<FXArrow::Pool>(BlueprintHandle(arrow), PoolSettings{.InitialSize = 2}, idleParent,
                                  std::string("FXArrow"));
    container.Bind<FXArrowManager>();
}

}  // namespace Game
