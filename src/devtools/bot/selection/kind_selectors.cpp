#include "devtools/bot/selection/kind_selectors.h"

#include "devtools/bot/selection/bot_target_view.h"
#include "interactables/kinds/staircases/staircase_building_entity.h"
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
    // A stair's foot houses the crew that came down it, but tapping it is a trip, not an upgrade.
    return dynamic_cast<IWorkerProviderBuilding*>(target) != nullptr &&
           dynamic_cast<StaircaseBuildingEntity*>(target) == nullptr;
}

bool StorageSelector::IsOfKind(IInteractableTarget* target) const {
    return dynamic_cast<StorageStateController*>(target) != nullptr;
}

}  // namespace Game
