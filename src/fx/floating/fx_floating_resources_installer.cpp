/*
 * Registers one pool for gains and one for costs, then the manager that draws on both. The pools
 * differ in template and label type but share the idle parent and the name, so idle labels of both
 * kinds belong in the same place in the scene.
 */
#include "fx/floating/fx_floating_resources_installer.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "fx/floating/fx_floating_resources_manager.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

void FXFloatingResourcesInstaller::Install(DiContainer& container, const Asset<Template>& positive,
                                           const Asset<Template>& negative, SceneObject* idleParent) {
    container.Bind<FXFloatingResource::Pool>(BlueprintHandle(positive), PoolSettings{.InitialSize = 15}, idleParent,
                                             std::string("FXFloatingResources"));
    container.Bind<FXNegativeFloatingResource::Pool>(BlueprintHandle(negative), PoolSettings{.InitialSize = 15},
                                                     idleParent, std::string("FXFloatingResources"));
    container.Bind<FXFloatingResourcesManager>();
}

}  // namespace Game
