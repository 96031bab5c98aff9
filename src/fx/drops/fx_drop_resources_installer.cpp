#include "fx/drops/fx_drop_resources_installer.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "fx/drops/fx_drop_resources_manager.h"
#include "fx/drops/fx_droppable_resource.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

void FXDropResourcesInstaller::Install(DiContainer& container, const Asset<Template>& item, SceneObject* idleParent) {
    container.Bind<FXDroppableResource::Pool>(BlueprintHandle(item), PoolSettings{.InitialSize = 10}, idleParent,
                                              std::string("FXDroppableResources"));
    // TODO: hand the manager the quick-resources crate and swirl templates, once those effects are built.
    container.Bind<FXDropResourcesManager>();
}

}  // namespace Game
