#include "engine/container/installer.h"
#include "ui/framework/windows/menu_window_manager.h"

namespace Game {

/// The menu scene's window manager. The menu's windows bind themselves beside it.
class MenuWindowManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<MenuWindowManager>(); }
};

const ComponentType<MenuWindowManagerInstaller> menuWindowManagerInstallerType;

}  // namespace Game
