#include "interactables/kinds/taps/pickups/event_item_tap.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/drops/fx_drop_resources_manager.h"

namespace Game {

void EventItemTap::SetEvent(EItemType itemType, std::function<void()> callback) {
    _itemType = itemType;
    _callback = std::move(callback);
}

void EventItemTap::OnInteractionFinished(int multiplier) {
    // The plain controller's finish: the item goes to the event, so no stacks are given.
    StateController::OnInteractionFinished(multiplier);
    NextState();
    if (_callback) {
        _callback();
    }
    _fxDropResourcesManager->DropEventItem(Object().GetPosition(), _itemType);
}

const ComponentType<EventItemTap> eventItemTapType;

}  // namespace Game
