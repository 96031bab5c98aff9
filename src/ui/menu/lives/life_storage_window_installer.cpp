#include "engine/scene/scene_object.h"
#include "ui/framework/windows/menu_window_installer.h"
#include "ui/menu/lives/life_storage_window.h"

namespace Game {

/// The menu's spare-lives window with the pool of its rows. It goes into the menu scene after the menu's window
/// manager and canvas.
///
///     LifeStorageWindowInstaller: {CanvasChild: Windows}
class LifeStorageWindowInstaller final : public MenuWindowInstaller<LifeStorageWindow> {
public:
    Asset<Template> ListItemTemplate{"windows/lives_row"};

    LifeStorageWindowInstaller() : MenuWindowInstaller("LifeStorageWindow", "windows/lives") {}

    void Describe(Fields& fields) override {
        MenuWindowInstaller::Describe(fields);
        fields("ListItem", ListItemTemplate);
    }

    void InstallBindings(DiContainer& container) override {
        // The rows wait under the installer, out of sight; the window shows them under its list.
        container.BindPool<LifeStorageListItem, SceneObject*, EnergyStorage>(ListItemTemplate, {.InitialSize = 5},
                                                                             &Object());
        MenuWindowInstaller::InstallBindings(container);
    }
};

const ComponentType<LifeStorageWindowInstaller> lifeStorageWindowInstallerType;

}  // namespace Game
