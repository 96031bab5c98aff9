#include "devtools/console/debug_console.h"
#include "devtools/debug/debug_signals.h"
#include "devtools/debug/debug_system.h"
#include "devtools/debug/gameplay_debug_group.h"
#include "devtools/debug/main_menu_debug_group.h"
#include "engine/container/installer.h"

namespace Game {

/// The debug options panel and its console. Both groups serve from the project's scope: the menu's group asks only
/// for services of the whole run.
class DebugSystemInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<DebugDailyRewardsGetChestSignal, DebugDailyRewardsResetChestsSignal,
                                DebugClanResetHelpRequestTimeSignal, DebugSteamDlcReceiveSignal>();
        container.Bind<DebugConsole>();
        container.Bind<DebugSystem>();
        container.Bind<GameplayDebugGroup>().As<IDebugOptionsGroup>();
        container.Bind<MainMenuDebugGroup>().As<IDebugOptionsGroup>();
    }
};

const ComponentType<DebugSystemInstaller> debugSystemInstallerType;

}  // namespace Game
