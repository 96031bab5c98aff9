#include "devtools/bot/selection/kind_selectors.h"

#include "devtools/bot/selection/bot_target_view.h"
#include "interactables/kinds/buttons/button_controller.h"
#include "interactables/kinds/taps/pickups/meta_resources_base_state.h"
#include "interactables/kinds/taps/pickups/resource_tap.h"
#include "interactables/kinds/trade/storage_state_controller.h"
#include "map/buildings/worker_provider_building.h"

namespace Game {

bool MetaResourceSelector::IsOfKind(IInteractableTarget* target) const {
    // The registry holds controllers, so the state is looked for as the current one.
    return BotTargetView::CurrentStateAs<MetaResourcesBaseState>(target) != nullptr;
}

bool ResourceTapSelector::IsOfKind(IInteractableTarget* target) const {
    return dynamic_cast<ResourceTap*>(target) != nullptr;
}

bool MainBuildingSelector::IsOfKind(IInteractableTarget* target) const {
    // TODO: leave out a StaircaseBuildingEntity, once the staircases are built.
    return dynamic_cast<IWorkerProviderBuilding*>(target) != nullptr;
}

bool StorageSelector::IsOfKind(IInteractableTarget* target) const {
    return dynamic_cast<StorageStateController*>(target) != nullptr;
}

bool MapTriggerSelector::IsOfKind(IInteractableTarget* target) const {
    return dynamic_cast<MapTrigger*>(target) != nullptr;
}

}  // namespace Game
