#pragma once

#include <functional>

#include "interactables/kinds/taps/pickups/resource_tap.h"
#include "meta/events/event_item_type.h"

namespace Game {

class FXDropResourcesManager;

/// A timed event's item lying on the map: a tap collects it for the event, not for the level's stock, and tells
/// whoever placed it.
class EventItemTap final : public ResourceTap {
public:
    /// The event's level handler calls it when it places the item.
    void SetEvent(EItemType itemType, std::function<void()> callback);
    void OnInteractionFinished(int multiplier) override;

private:
    EItemType _itemType = EItemType::Key;
    std::function<void()> _callback;
    Inject<FXDropResourcesManager> _fxDropResourcesManager;
};

}  // namespace Game
