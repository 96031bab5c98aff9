#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/canvas/ui_sub_canvas.h"
#include "ui/framework/windows/window_binding.h"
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
class AccountWindowsInstaller final : public Installer {
public:
    Asset<Template> SaveResolveWindowTemplate{"windows/save_resolve"};
    Asset<Template> SettingsWindowTemplate{"windows/settings"};
    Asset<Template> LoginResultWindowTemplate{"windows/login_result"};
    Asset<Template> LanguageChangeWindowTemplate{"windows/language_change"};
    Asset<Template> ProfileWindowTemplate{"windows/profile"};
    Asset<Template> SetNameWindowTemplate{"windows/set_name"};
    Asset<Template> FacebookLoginWindowTemplate{"windows/facebook_login"};
    /// The child of the menu canvas that holds the menu's windows.
    std::string CanvasChild = "Windows";

    void Describe(Fields& fields) override {
        fields("SaveResolveWindow", SaveResolveWindowTemplate);
        fields("SettingsWindow", SettingsWindowTemplate);
        fields("LoginResultWindow", LoginResultWindowTemplate);
        fields("LanguageChangeWindow", LanguageChangeWindowTemplate);
        fields("ProfileWindow", ProfileWindowTemplate);
        fields("SetNameWindow", SetNameWindowTemplate);
        fields("FacebookLoginWindow", FacebookLoginWindowTemplate);
        fields("CanvasChild", CanvasChild);
    }

    void InstallBindings(DiContainer& container) override {
        BindWindow<SettingsWindow, UISubCanvas>(container, SettingsWindowTemplate, CanvasChild);
        BindWindow<LoginResultWindow, UISubCanvas>(container, LoginResultWindowTemplate, CanvasChild);
        BindWindow<LanguageChangeWindow, UISubCanvas>(container, LanguageChangeWindowTemplate, CanvasChild);
        BindWindow<ProfileWindow, UISubCanvas>(container, ProfileWindowTemplate, CanvasChild);
        BindWindow<FacebookLoginWindow, UISubCanvas>(container, FacebookLoginWindowTemplate, CanvasChild);
        BindWindow<SetNameWindow, UISubCanvas>(container, SetNameWindowTemplate, CanvasChild);
        // Last, so that it shows over the sign-in's other windows.
        BindWindow<SaveResolveWindow, UISubCanvas>(container, SaveResolveWindowTemplate, CanvasChild);
    }
};

const ComponentType<AccountWindowsInstaller> accountWindowsInstallerType;

}  // namespace Game
