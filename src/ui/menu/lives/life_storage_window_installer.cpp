#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/canvas/ui_sub_canvas.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/menu/lives/life_storage_window.h"

namespace Game {

/// The menu's spare-lives window with the pool of its rows. It goes into the menu scene after the menu's window
/// manager and canvas.
///
///     LifeStorageWindowInstaller: {CanvasChild: Windows}
class LifeStorageWindowInstaller final : public Installer {
public:
    Asset<Template> LifeStorageWindowTemplate{"windows/lives"};
    Asset<Template> ListItemTemplate{"windows/lives_row"};
    /// The child of the menu canvas that holds the menu's windows.
    std::string CanvasChild = "Windows";

    void Describe(Fields& fields) override {
        fields("LifeStorageWindow", LifeStorageWindowTemplate);
        fields("ListItem", ListItemTemplate);
        fields("CanvasChild", CanvasChild);
    }

    void InstallBindings(DiContainer& container) override {
        // The rows wait under the installer, out of sight; the window shows them under its list.
        container.BindPool<LifeStorageListItem, SceneObject*, EnergyStorage>(ListItemTemplate, {.InitialSize = 5},
                                                                             &Object());
        BindWindow<LifeStorageWindow, UISubCanvas>(container, LifeStorageWindowTemplate, CanvasChild);
    }
};

const ComponentType<LifeStorageWindowInstaller> lifeStorageWindowInstallerType;

}  // namespace Game
