#include "ui/framework/windows/menu_window_installer.h"
#include "ui/menu/shop/no_ads_window.h"

namespace Game {

/// The no-ads offer's window, in the menu scene after the menu's window manager and canvas.
///
///     NoAdsWindowInstaller: {CanvasChild: Windows}
class NoAdsWindowInstaller final : public MenuWindowInstaller<NoAdsWindow> {
public:
    NoAdsWindowInstaller() : MenuWindowInstaller("NoAdsWindow", "windows/no_ads") {}
};

const ComponentType<NoAdsWindowInstaller> noAdsWindowInstallerType;

}  // namespace Game
