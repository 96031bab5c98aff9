/*
 * Binds into the container what the flights of resource icons need: the pool of icons, two
 * templates told apart by id, and the manager that uses them.
 */
#include "fx/drops/fx_drop_resources_installer.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "fx/drops/fx_drop_resources_manager.h"
#include "fx/drops/fx_droppable_resource.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

void FXDropResourcesInstaller::Install(DiContainer& container, const Asset<Template>& item, const Asset<Template>& box,
                                       const Asset<Template>& swirlImage, SceneObject* idleParent) {
    container.Bind<FXDroppableResource::Pool>(BlueprintHandle(item), PoolSettings{.InitialSize = 10}, idleParent,
                                              std::string("FXDroppableResources"));
    // Both templates have the same type, so the id tells them apart; it must match the string
    // given to the manager's _boxTemplate field.
    container.BindValue(box).WithId("FXQuickResourcesBox").For<FXDropResourcesManager>();
    container.BindValue(swirlImage).WithId("FXSwirlImageEffect").For<FXDropResourcesManager>();
    container.Bind<FXDropResourcesManager>();
}

}  // namespace Game
