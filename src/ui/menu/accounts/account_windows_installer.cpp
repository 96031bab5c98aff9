#include "ui/framework/windows/menu_window_installer.h"
#include "ui/menu/accounts/facebook_login_window.h"
#include "ui/menu/accounts/language_change_window.h"
#include "ui/menu/accounts/login_result_window.h"
#include "ui/menu/accounts/profile_window.h"
#include "ui/menu/accounts/save_resolve_window.h"
#include "ui/menu/accounts/set_name_window.h"
#include "ui/menu/accounts/settings_window.h"

namespace Game {

/// The menu's windows around the player's accounts. It goes into the menu scene after the menu's window manager and
/// canvas.
///
///     AccountWindowsInstaller: {CanvasChild: Windows}
class AccountWindowsInstaller final : public MenuWindowsInstaller {
public:
    AccountWindowsInstaller()
        : MenuWindowsInstaller("Windows",
                               {MenuWindow::Of<SettingsWindow>("SettingsWindow", "windows/settings"),
                                MenuWindow::Of<LoginResultWindow>("LoginResultWindow", "windows/login_result"),
                                MenuWindow::Of<LanguageChangeWindow>("LanguageChangeWindow", "windows/language_change"),
                                MenuWindow::Of<ProfileWindow>("ProfileWindow", "windows/profile"),
                                MenuWindow::Of<FacebookLoginWindow>("FacebookLoginWindow", "windows/facebook_login"),
                                MenuWindow::Of<SetNameWindow>("SetNameWindow", "windows/set_name"),
                                // Last, so that it shows over the sign-in's other windows.
                                MenuWindow::Of<SaveResolveWindow>("SaveResolveWindow", "windows/save_resolve")}) {}
};

const ComponentType<AccountWindowsInstaller> accountWindowsInstallerType;

}  // namespace Game
