/*
 * Shows the progress of a collect event and the icon of its item, on top of what EventWindow does.
 * A static opener for CollectItemOnLevel shows the window with its event; OnShowBegin then writes
 * the count and asks for the icon, which is set through a callback.
 */
#include "ui/menu/events/event_collect_window.h"

#include "content/icons/ui_icon_locator.h"
#include "core/logging/log.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "meta/events/event_window_opener.h"
#include "meta/events/i_event.h"
#include "ui/framework/windows/menu_window_manager.h"

namespace Game {

const ComponentType<EventCollectWindow> eventCollectWindowType;
const EventWindow::ParamsKind<EventCollectWindow::WindowParams> eventCollectParamsKind;
const EventWindowOpener collectWindowOpener{
    EEventType::CollectItemOnLevel, [](MenuWindowManager& windows, std::shared_ptr<IEvent> event) {
        // The inner braces fill the base EventWindow::WindowParams.
        windows.Show<EventCollectWindow>({EventCollectWindow::WindowParams{{std::move(event)}}});
    }};

void EventCollectWindow::Describe(Fields& fields) {
    EventWindow::Describe(fields);
    fields("ChestAnimation", _chestAnimation);
    fields("ItemIcon", _itemIcon);
    fields("ItemCountText", _itemCountText);
}

void EventCollectWindow::OnShowBegin(const WindowArgs& args) {
    EventWindow::OnShowBegin(args);
    // An event of another type leaves this null, which also makes a late icon of the previous
    // event fail the comparison in the callback.
    _collectEvent = std::dynamic_pointer_cast<IEventCollectItemOnLevel>(_currentParams.CurrentEvent);
    if (!_collectEvent) {
        Log::TraceError(GameLogTag::UI, "EventCollectWindow: The event collects no items");
        return;
    }
    _itemCountText->SetText(Format("{0}/{1}", _collectEvent->GetCurrentCount(), _collectEvent->GetMaximumCount()));
    const Weak<EventCollectWindow> self = this;
    const std::shared_ptr<IEventCollectItemOnLevel> event = _collectEvent;
    _uiIconLocator->GetItemIconAsync(event->GetItemType(), [self, event](Asset<Sprite> icon) {
        if (EventCollectWindow* window = self.Get(); window && window->_collectEvent == event) {
            window->_itemIcon->SetSprite(std::move(icon));
        }
    });
}

void EventCollectWindow::OnContinueClick() {
    // Read before the base handler runs, so that the state at the press decides. IsShowing is
    // asked after it, in case the window has been hidden by then.
    const bool isOpen = IsOpenEvent();
    EventWindow::OnContinueClick();
    if (isOpen && IsShowing()) {
        _menuWindowManager->Hide(*this);
    }
}

}  // namespace Game
