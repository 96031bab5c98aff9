#include "engine/container/installer.h"
#include "level/states/game_pause_handler.h"
#include "ui/framework/windows/game_window_manager.h"

namespace Game {

/// The level scene's window manager, and the pause that waits for it on the application's return. The level's windows
/// bind themselves beside it.
class GameWindowManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.Bind<GameWindowManager>();
        container.Bind<GamePauseHandler>();
    }
};

const ComponentType<GameWindowManagerInstaller> gameWindowManagerInstallerType;

}  // namespace Game
