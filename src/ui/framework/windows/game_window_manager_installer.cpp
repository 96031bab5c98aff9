#include "engine/container/installer.h"
#include "ui/framework/windows/game_window_manager.h"

namespace Game {

/// The level scene's window manager. The level's windows bind themselves beside it.
class GameWindowManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<GameWindowManager>(); }
};

const ComponentType<GameWindowManagerInstaller> gameWindowManagerInstallerType;

}  // namespace Game
