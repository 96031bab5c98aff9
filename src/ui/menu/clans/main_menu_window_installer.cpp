#include "engine/container/installer.h"
#include "engine/scene/component_type.h"
#include "ui/framework/windows/menu_window_installer.h"
#include "ui/menu/clans/main_menu_window.h"

namespace Game {

/// The clan window of the menu scene, after the menu's window manager and canvas. Its rows come from the pool of the
/// whole run.
///
///     MainMenuWindowInstaller: {CanvasChild: Windows}
class MainMenuWindowInstaller final : public MenuWindowInstaller<MainMenuWindow> {
public:
    MainMenuWindowInstaller() : MenuWindowInstaller("MainMenuWindow", "clans/main_menu") {}
};

const ComponentType<MainMenuWindowInstaller> mainMenuWindowInstallerType;

}  // namespace Game
