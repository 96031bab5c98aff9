#include "engine/container/installer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/home/home_screen.h"
#include "ui/menu/home/hs_events_scroll.h"

namespace Game {

/// The menu scene's window manager, and the home screen's side scroll, whose entries open the menu's windows. The
/// menu's windows bind themselves beside it.
class MenuWindowManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.Bind<MenuWindowManager>();
        const HomeScreen* homeScreen = Object().GetRoot().GetComponentInChildren<HomeScreen>(Inactive::Include);
        if (HSEventsScroll* scroll =
                homeScreen ? homeScreen->Object().GetComponentInChildren<HSEventsScroll>(Inactive::Include) : nullptr) {
            container.BindComponent(*scroll);
        }
    }
};

const ComponentType<MenuWindowManagerInstaller> menuWindowManagerInstallerType;

}  // namespace Game
