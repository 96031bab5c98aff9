#include "ui/framework/windows/menu_window_installer.h"
#include "ui/menu/promo/promo_game_window.h"
#include "ui/menu/promo/update_window.h"

namespace Game {

/// The update and cross-promotion windows, in the menu scene after the menu's window manager and canvas.
///
///     PromoWindowsInstaller: {CanvasChild: Windows}
class PromoWindowsInstaller final : public MenuWindowsInstaller {
public:
    PromoWindowsInstaller()
        : MenuWindowsInstaller("Windows", {MenuWindow::Of<UpdateWindow>("UpdateWindow", "windows/update"),
                                           MenuWindow::Of<PromoGameWindow>("PromoGameWindow", "windows/promo_game")}) {}
};

const ComponentType<PromoWindowsInstaller> promoWindowsInstallerType;

}  // namespace Game
