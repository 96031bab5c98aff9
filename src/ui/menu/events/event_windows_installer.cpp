#include "ui/framework/windows/menu_window_installer.h"
#include "ui/menu/events/event_collect_window.h"
#include "ui/menu/events/event_strike5_map_window.h"
#include "ui/menu/events/event_strike5_window.h"
#include "ui/menu/events/event_window_signals.h"

namespace Game {

/// The menu's event windows: the collect event's, the strike-five event's and its map. It goes into the menu scene
/// after the menu's window manager and canvas, and before the event lifecycle that opens them.
///
///     EventWindowsInstaller: {CanvasChild: Windows/Events}
class EventWindowsInstaller final : public MenuWindowsInstaller {
public:
    EventWindowsInstaller()
        : MenuWindowsInstaller(
              "Windows/Events",
              {// The map first: the strike window looks it up when it shows.
               MenuWindow::Of<EventStrike5MapWindow>("EventStrike5MapWindow", "windows/event_strike5_map"),
               MenuWindow::Of<EventCollectWindow>("EventCollectWindow", "windows/event_collect"),
               MenuWindow::Of<EventStrike5Window>("EventStrike5Window", "windows/event_strike5")}) {}
};

const ComponentType<EventWindowsInstaller> eventWindowsInstallerType;

}  // namespace Game
