#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/canvas/ui_sub_canvas.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/menu/events/event_collect_window.h"
#include "ui/menu/events/event_strike5_map_window.h"
#include "ui/menu/events/event_strike5_window.h"
#include "ui/menu/events/event_window_signals.h"

namespace Game {

/// The menu's event windows: the collect event's, the strike-five event's and its map. It goes into the menu scene
/// after the menu's window manager and canvas, and before the event lifecycle that opens them.
///
///     EventWindowsInstaller: {CanvasChild: Windows/Events}
class EventWindowsInstaller final : public Installer {
public:
    Asset<Template> EventCollectWindowTemplate{"windows/event_collect"};
    Asset<Template> EventStrike5WindowTemplate{"windows/event_strike5"};
    Asset<Template> EventStrike5MapWindowTemplate{"windows/event_strike5_map"};
    /// The child of the menu canvas that holds the event windows.
    std::string CanvasChild = "Windows/Events";

    void Describe(Fields& fields) override {
        fields("EventCollectWindow", EventCollectWindowTemplate);
        fields("EventStrike5Window", EventStrike5WindowTemplate);
        fields("EventStrike5MapWindow", EventStrike5MapWindowTemplate);
        fields("CanvasChild", CanvasChild);
    }

    void InstallBindings(DiContainer& container) override {
        // The map first: the strike window looks it up when it shows.
        BindWindow<EventStrike5MapWindow, UISubCanvas>(container, EventStrike5MapWindowTemplate, CanvasChild);
        BindWindow<EventCollectWindow, UISubCanvas>(container, EventCollectWindowTemplate, CanvasChild);
        BindWindow<EventStrike5Window, UISubCanvas>(container, EventStrike5WindowTemplate, CanvasChild);
    }
};

const ComponentType<EventWindowsInstaller> eventWindowsInstallerType;

}  // namespace Game
