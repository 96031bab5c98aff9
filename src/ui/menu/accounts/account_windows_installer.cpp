#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/canvas/ui_sub_canvas.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/menu/accounts/save_resolve_window.h"

namespace Game {

/// The menu's windows around the player's accounts. It goes into the menu scene after the menu's window manager and
/// canvas.
///
///     AccountWindowsInstaller: {CanvasChild: Windows}
class AccountWindowsInstaller final : public Installer {
public:
    Asset<Template> SaveResolveWindowTemplate{"windows/save_resolve"};
    /// The child of the menu canvas that holds the menu's windows.
    std::string CanvasChild = "Windows";

    void Describe(Fields& fields) override {
        fields("SaveResolveWindow", SaveResolveWindowTemplate);
        fields("CanvasChild", CanvasChild);
    }

    void InstallBindings(DiContainer& container) override {
        BindWindow<SaveResolveWindow, UISubCanvas>(container, SaveResolveWindowTemplate, CanvasChild);
    }
};

const ComponentType<AccountWindowsInstaller> accountWindowsInstallerType;

}  // namespace Game
