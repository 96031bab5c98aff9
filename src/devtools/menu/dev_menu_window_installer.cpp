#include "devtools/menu/dev_menu_window.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/windows/menu_window_installer.h"

namespace Game {

/// The menu's developer window with the pool of its rows. It goes into the menu scene after the menu's window
/// manager and canvas.
///
///     DevMenuWindowInstaller: {CanvasChild: Windows}
class DevMenuWindowInstaller final : public MenuWindowInstaller<DevMenuWindow> {
public:
    Asset<Template> ListItemTemplate{"devtools/dev_menu_row"};

    DevMenuWindowInstaller() : MenuWindowInstaller("DevMenuWindow", "devtools/dev_menu") {}

    void Describe(Fields& fields) override {
        MenuWindowInstaller::Describe(fields);
        fields("ListItem", ListItemTemplate);
    }

    void InstallBindings(DiContainer& container) override {
        // The rows wait under the installer, out of sight, and go with the menu scene.
        container.BindPool<DevMenuListItem, DevMenuListItem::PerformAction, DevMenuListItem::ButtonParams,
                           std::vector<CheatValue>>(ListItemTemplate, {.InitialSize = 5}, &Object());
        MenuWindowInstaller::InstallBindings(container);
    }
};

const ComponentType<DevMenuWindowInstaller> devMenuWindowInstallerType;

}  // namespace Game
