#pragma once

#include <functional>
#include <memory>

#include "meta/events/event_type.h"

namespace Game {

class IEvent;
class MenuWindowManager;

/// How the menu opens the window of one kind of event. Each event window declares its opener in its own source, so
/// that the rules of the events need not know the windows:
///
///     const EventWindowOpener collectOpener{EEventType::CollectItemOnLevel, [](MenuWindowManager& windows,
///         std::shared_ptr<IEvent> event) {
///         windows.Show<EventCollectWindow>({EventCollectWindow::WindowParams{{event}}}); }};
class EventWindowOpener {
public:
    using Open = std::function<void(MenuWindowManager& windows, std::shared_ptr<IEvent> event)>;

    EventWindowOpener(EEventType type, Open open);

    /// The opener declared for the kind; none while no window shows such events.
    static const Open* Find(EEventType type);
};

}  // namespace Game
