/*
 * Binds the card pool and the manager that spawns from it, both in the given container, so that
 * the manager's cards are made from the template passed here.
 */
#include "fx/chest/fx_chest_item_installer.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "fx/chest/fx_chest_item.h"
#include "fx/chest/fx_chest_item_manager.h"
#include "ui/framework/canvas/ui_global_canvas.h"

namespace Game {

void FXChestItemInstaller::Install(DiContainer& container, const Asset<Template>& card, SceneObject* idleParent) {
    container.Bind<FXChestItem::Pool>(BlueprintHandle(card), PoolSettings{.InitialSize = 3}, idleParent,
                                      std::string("FXChest"));
    container.Bind<FXChestItemManager>();
}

}  // namespace Game
