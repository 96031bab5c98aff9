#include "ui/framework/windows/menu_window_installer.h"
#include "ui/menu/rate/rate_window_fake_native.h"

namespace Game {

/// The star rating window, in the menu scene after the menu's window manager and canvas.
///
///     RateWindowsInstaller: {CanvasChild: Windows}
class RateWindowsInstaller final : public MenuWindowInstaller<RateWindowFakeNative> {
public:
    RateWindowsInstaller() : MenuWindowInstaller("RateWindowFakeNative", "windows/rate") {}
};

const ComponentType<RateWindowsInstaller> rateWindowsInstallerType;

}  // namespace Game
