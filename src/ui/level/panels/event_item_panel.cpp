/*
 * Fills a panel that the caller owns, keeping no state between calls. Each refresh decides first
 * whether the panel shows, and only then looks up its children and writes the icon and the count.
 */
#include "ui/level/panels/event_item_panel.h"

#include "content/icons/ui_icon_locator.h"
#include "engine/base/weak.h"
#include "engine/data/format.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "meta/event_items/event_level_handler.h"
#include "meta/events/event_manager.h"

namespace Game {

void EventItemPanel::Refresh(SceneObject& panel, const EventManager& eventManager,
                             const EventLevelHandler& eventLevelHandler, IUIIconLocator& iconLocator) {
    const std::shared_ptr<IEvent> event = eventManager.GetEventForType(EEventType::CollectItemOnLevel);
    // The cast of a null event yields null, so a missing event and one of another class both hide
    // the panel.
    const bool isShown =
        dynamic_cast<const IEventCollectItemOnLevel*>(event.get()) != nullptr && eventLevelHandler.IsInitialized();
    panel.SetActive(isShown);
    if (!isShown) {
        return;
    }
    // Either child may be absent: the icon is then not requested, or the count not written, and
    // the rest still works.
    SceneObject* icon = panel.Find("Icon");
    if (Image* image = icon ? icon->GetComponent<Image>() : nullptr) {
        iconLocator.GetItemIconAsync(eventLevelHandler.GetItemType(), ShowIconIn(*image));
    }
    if (SceneObject* count = panel.Find("Count")) {
        count->RequireComponent<Text>().SetText(Format("+{0}", eventLevelHandler.GetCount()));
    }
}

}  // namespace Game
