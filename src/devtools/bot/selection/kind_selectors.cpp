/*
 * Supplies the tests by which the bot picks out one kind of map object.
 * FirstOfKindSelector::Select runs IsOfKind over the targets in their order and stops at the first
 * match, so these tests keep no state. The ticket selector has a Select of its own, which searches
 * the level's objects instead.
 */
#include "devtools/bot/selection/kind_selectors.h"

#include "devtools/bot/selection/bot_target_view.h"
#include "interactables/kinds/buttons/button_controller.h"
#include "interactables/kinds/staircases/staircase_building_entity.h"
#include "interactables/kinds/taps/pickups/meta_resources_base_state.h"
#include "interactables/kinds/taps/pickups/resource_tap.h"
#include "interactables/kinds/tickets/restoreable_ticket_state.h"
#include "interactables/kinds/trade/storage_state_controller.h"
#include "map/buildings/worker_provider_building.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/tasks/task.h"

namespace Game {

bool MetaResourceSelector::IsOfKind(IInteractableTarget* target) const {
    // The registry holds controllers, so the state is looked for as the current one.
    return BotTargetView::CurrentStateAs<MetaResourcesBaseState>(target) != nullptr;
}

bool ResourceTapSelector::IsOfKind(IInteractableTarget* target) const {
    // The target's own class decides here, whatever its current state.
    return dynamic_cast<ResourceTap*>(target) != nullptr;
}

bool MainBuildingSelector::IsOfKind(IInteractableTarget* target) const {
    // A stair's foot houses the crew that came down it, but tapping it is a trip, not an upgrade.
    return dynamic_cast<IWorkerProviderBuilding*>(target) != nullptr &&
           dynamic_cast<StaircaseBuildingEntity*>(target) == nullptr;
}

bool StorageSelector::IsOfKind(IInteractableTarget* target) const {
    // At the default priorities, 60 here against 59 for MapTriggerSelector, a storage is taken
    // before a button.
    return dynamic_cast<StorageStateController*>(target) != nullptr;
}

IInteractableTarget* TicketTapSelector::Select(DiContainer& level,
                                               const std::vector<IInteractableTarget*>& /*targets*/) {
    for (IInteractableTarget* target : level.Resolve<IInteractableManager>().GetInteractableTargets()) {
        if (BotTargetView::CurrentStateAs<RestoreableTicketState>(target) == nullptr) {
            continue;
        }
        // A ticket object may have no task, or one in another status; either is passed over and
        // the search goes on to the next.
        const TaskPtr task = BotTargetView::GetTask(level, target);
        if (task != nullptr && task->GetStatus() == ETaskStatus::WaitingAction) {
            return target;
        }
    }
    // Null lets StandardBotObjectSelector ask the selector next in priority.
    return nullptr;
}

bool MapTriggerSelector::IsOfKind(IInteractableTarget* target) const {
    return dynamic_cast<MapTrigger*>(target) != nullptr;
}

}  // namespace Game
