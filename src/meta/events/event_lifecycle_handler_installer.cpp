#include "engine/container/installer.h"
#include "meta/events/event_lifecycle_handler.h"

namespace Game {

/// The menu's event lifecycle; it needs the menu's window manager, so it goes into the menu scene after the event
/// windows.
class EventLifecycleHandlerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<EventLifecycleHandler>(); }
};

const ComponentType<EventLifecycleHandlerInstaller> eventLifecycleHandlerInstallerType;

}  // namespace Game
