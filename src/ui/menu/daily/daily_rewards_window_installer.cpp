#include "ui/framework/windows/menu_window_installer.h"
#include "ui/menu/daily/daily_rewards_window.h"

namespace Game {

/// The menu's daily rewards window. It goes into the menu scene after the menu's window manager and canvas.
///
///     DailyRewardsWindowInstaller: {CanvasChild: Windows}
class DailyRewardsWindowInstaller final : public MenuWindowInstaller<DailyRewardsWindow> {
public:
    DailyRewardsWindowInstaller() : MenuWindowInstaller("DailyRewardsWindow", "windows/daily_rewards") {}
};

const ComponentType<DailyRewardsWindowInstaller> dailyRewardsWindowInstallerType;

}  // namespace Game
